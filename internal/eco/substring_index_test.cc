#include "internal/eco/substring_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace eco {
namespace {

std::vector<int32_t> sortedSuffixes(const std::string& s) {
  std::vector<int32_t> sa(s.size());
  for (size_t i = 0; i < s.size(); ++i) sa[i] = static_cast<int32_t>(i);
  std::string_view v(s);
  std::sort(sa.begin(), sa.end(), [&](int32_t l, int32_t r) { return v.substr(l) < v.substr(r); });
  return sa;
}

// Texts that stress the induced sort: runs, periodic texts (many equal LMS
// substrings, so the recursion goes deep), bytes above 0x7F and NUL bytes.
TEST(SuffixArray, MatchesSortedSuffixes) {
  std::vector<std::string> texts = {
      "",
      "a",
      "ba",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
      "abababababababababababababababab",
      "mississippimississippimississippi",
      "abcabcabdabcabcabdabcabcabdabcab",
      std::string("\x00\xff\x80\x7f\x00\x01\xff\xfe\x00\x00\x80", 11),
      "assign t[1] = q[1];\nassign t[10] = q[10];\nassign t[11] = q[1];\n",
  };
  std::mt19937 rng(7);
  for (int alphabet : {2, 3, 4, 256}) {
    for (int len : {13, 40, 257, 1000}) {
      std::string s(static_cast<size_t>(len), 'a');
      for (char& c : s) c = static_cast<char>(alphabet == 256 ? rng() % 256 : 'a' + rng() % alphabet);
      texts.push_back(s);
    }
  }
  for (const std::string& s : texts) {
    SCOPED_TRACE(testing::PrintToString(s));
    EXPECT_EQ(SuffixArray(s), sortedSuffixes(s));
  }
}

TEST(SubstringIndex, AgreesWithFind) {
  std::mt19937 rng(11);
  // Texts below and above the size from which short needles go to a set of
  // their own; the large one's needles also take a letter it lacks, so that
  // short needles are missing from it too.
  struct tc {
    int alphabet;
    size_t size;
    int queries;
    int needleAlphabet;
  };
  for (const tc& c : std::vector<tc>{{2, 3000, 3000, 2}, {3, 3000, 3000, 3}, {26, 3000, 3000, 26}, {3, 2200000, 200, 4}}) {
    std::string text(c.size, 'a');
    for (char& ch : text) ch = static_cast<char>('a' + rng() % c.alphabet);
    SubstringIndex idx;
    idx.Build(text);
    for (int q = 0; q < c.queries; ++q) {
      std::string needle(static_cast<size_t>(rng() % 12), 'a');
      for (char& ch : needle) ch = static_cast<char>('a' + rng() % c.needleAlphabet);
      if (q % 3 == 0 && !needle.empty()) {
        // A piece of the text itself, at its start, its end or inside.
        size_t at = q % 2 == 0 ? rng() % text.size() : text.size() - std::min(text.size(), needle.size());
        needle = text.substr(at, needle.size());
      }
      SCOPED_TRACE(needle);
      EXPECT_EQ(idx.Contains(needle), text.find(needle) != std::string::npos);
    }
  }
}

TEST(SubstringIndex, NamesInAssignTexts) {
  std::string text = "t[10]\nq[10]\n\\a/b \nn10\n";
  SubstringIndex idx;
  idx.Build(text);
  struct tc {
    std::string needle;
    bool want;
  };
  // Rounds of the same queries take each way of answering: scans, the piece
  // sets, the suffix array.
  for (int round = 0; round < 8; ++round) {
    for (const tc& c : std::vector<tc>{{"n1", true},
                                      {"n10", true},
                                      {"n100", false},
                                      {"q", true},
                                      {"\\a/b", true},
                                      {"\\a/b ", true},
                                      {"a/b\n", false},
                                      {"]\nq", true},
                                      {"", true},
                                      {"t[10]\nq[10]\n\\a/b \nn10\n", true},
                                      {"t[10]\nq[10]\n\\a/b \nn10\nx", false}}) {
      SCOPED_TRACE(c.needle);
      EXPECT_EQ(idx.Contains(c.needle), c.want);
    }
  }
  SubstringIndex empty;
  empty.Build("");
  for (int round = 0; round < 30; ++round) {
    EXPECT_TRUE(empty.Contains(""));
    EXPECT_FALSE(empty.Contains("abcd"));
  }
}

}  // namespace
}  // namespace eco
