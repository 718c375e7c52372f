#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace menumaker {

// The outcome of an operation that can fail: nothing, or a message saying what failed and
// why, in words fit to show the user.
class [[nodiscard]] Status
{
public:
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !message_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string &message() const
    {
        static const std::string none;
        return message_ ? *message_ : none;
    }

private:
    Status() = default;
    explicit Status(std::string message) : message_(std::move(message)) {}

    std::optional<std::string> message_;
};

// A value, or the Status that says why there is none.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : content_(std::move(value)) {}
    Result(Status failure) : content_(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(content_); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return std::get<T>(content_); }
    T &&value() && { return std::get<T>(std::move(content_)); }
    Status status() const { return ok() ? Status::Ok() : std::get<Status>(content_); }

private:
    std::variant<T, Status> content_;
};

} // namespace menumaker
