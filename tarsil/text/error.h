#ifndef TARSIL_TEXT_ERROR_H_
#define TARSIL_TEXT_ERROR_H_

// Errors as values: one line of text, with context put in front, carried in std::expected.

#include <expected>
#include <string>
#include <string_view>
#include <utility>

namespace tarsil::text {

// Error is one line of text describing what went wrong. Callers that add
// context put it in front of the inner text ("context: inner").
struct Error {
  std::string Msg;
};

template <typename T>
using Result = std::expected<T, Error>;

// Status is the result of an operation that returns nothing but may fail.
using Status = std::expected<void, Error>;

// Fail returns an unexpected Error holding msg, ready to return from a
// function whose result is a Result<T> or a Status.
inline std::unexpected<Error> Fail(std::string msg) {
  return std::unexpected<Error>(Error{std::move(msg)});
}

// Wrap puts context in front of an inner error: "context: inner".
inline Error Wrap(std::string_view context, const Error& inner) {
  std::string msg;
  msg.reserve(context.size() + 2 + inner.Msg.size());
  msg.append(context);
  msg.append(": ");
  msg.append(inner.Msg);
  return Error{std::move(msg)};
}

}  // namespace tarsil::text

#endif  // TARSIL_TEXT_ERROR_H_
