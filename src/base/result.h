#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace menumaker {

template <typename T = void> class Result;

// The outcome of an operation that gives nothing back: success, or a message saying what
// failed and why, in English words fit to show the user as they stand (naming the file, row
// or field). Every layer reports failure this way.
template <> class [[nodiscard]] Result<void>
{
public:
    static Result success() { return Result(); }
    static Result failure(std::string message) { return Result(std::move(message)); }

    bool ok() const { return !message_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Empty on success.
    const std::string &message() const
    {
        static const std::string none;
        return message_ ? *message_ : none;
    }

private:
    Result() = default;
    explicit Result(std::string message) : message_(std::move(message)) {}

    std::optional<std::string> message_;
};

using Status = Result<void>;

// A value, or the Status that says why there is none.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : content_(std::move(value)) {}
    Result(Status failure) : content_(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(content_); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return std::get<T>(content_); }
    T &value() & { return std::get<T>(content_); }
    T &&value() && { return std::get<T>(std::move(content_)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    Status status() const { return ok() ? Status::success() : std::get<Status>(content_); }
    // Empty on success.
    const std::string &message() const
    {
        static const std::string none;
        return ok() ? none : std::get<Status>(content_).message();
    }

private:
    std::variant<T, Status> content_;
};

} // namespace menumaker
