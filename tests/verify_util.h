#ifndef TESTS_VERIFY_UTIL_H_
#define TESTS_VERIFY_UTIL_H_

// Text helpers shared by the verify tests.

#include <gtest/gtest.h>

#include <string>

namespace kelvane::testing {

// replaced returns s with its one occurrence of from replaced by to.
inline std::string replaced(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// withoutValues drops the values from a counterexample, which depend on the
// solver, keeping the names, which the point determines.
inline std::string withoutValues(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '=' && i + 1 < s.size() && (s[i + 1] == '0' || s[i + 1] == '1')) {
      ++i;
      continue;
    }
    out.push_back(s[i]);
  }
  return out;
}

}  // namespace kelvane::testing

#endif  // TESTS_VERIFY_UTIL_H_
