// Result<T>: a value or the text of what went wrong, for failures that the user or a
// file caused. The window that called decides how to show the text.
#pragma once

#include <QString>
#include <optional>
#include <utility>

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(QString error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    T take() { return std::move(*value_); }
    const QString& error() const { return error_; }

private:
    Result(std::nullopt_t, QString error) : error_(std::move(error)) {}
    std::optional<T> value_;
    QString error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    static Result failure(QString error) { Result r; r.failed_ = true; r.error_ = std::move(error); return r; }
    template <typename U>
    static Result from(const Result<U>& other) { return other.ok() ? Result() : failure(other.error()); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    bool failed_ = false;
    QString error_;
};

using Status = Result<void>;
