#pragma once

#include <QString>

#include <concepts>
#include <exception>

namespace Orvex {

/// An exception kept as a value: what a promise is rejected with.
class Failure {
public:
    /// Keeps the exception with its static type; inside a catch block use Current().
    template <std::derived_from<std::exception> Exception>
    Failure(Exception aException) : _Exception(std::make_exception_ptr(std::move(aException))) {}

    /// A plain std::runtime_error.
    explicit Failure(const QString& aMessage);

    /// The exception being handled.
    static Failure Current();

    QString Message() const;

    /// The exception if it is of that type, else null. Valid as long as this failure is.
    template <class Exception>
    const Exception* As() const {
        try {
            Rethrow();
        } catch (const Exception& exception) {
            return &exception;
        } catch (...) {
            return nullptr;
        }
    }

    [[noreturn]] void Rethrow() const { std::rethrow_exception(_Exception); }

private:
    explicit Failure(std::exception_ptr aException) : _Exception(std::move(aException)) {}

    std::exception_ptr _Exception;
};

/// Logs a failure that nobody handled, in the category "orvex.uncaught".
void ReportUncaught(const Failure& aFailure);

/// Runs aFunction and logs what it throws, so that one faulty callback cannot end the frame.
template <class Function>
void RunReporting(Function&& aFunction) {
    try {
        aFunction();
    } catch (...) {
        ReportUncaught(Failure::Current());
    }
}

} // namespace Orvex
