// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace oskelin {

// What an editor's widget-free check gives: the values to write when every box passed, or the
// message of the first failure and the control the user is to correct. Every editor checks its
// boxes into one of these.
template <typename Values>
struct CheckResult {
    std::optional<Values> Passed;  // set when every check passed
    QString Message;               // the first failure's message, set when Passed is empty
    QString Focus;                 // objectName of the control that takes the focus after the failure, or empty

    static CheckResult Failure(QString message, QString focus = QString()) {
        return {std::nullopt, std::move(message), std::move(focus)};
    }
    static CheckResult Success(Values values) { return {std::move(values), QString(), QString()}; }
    explicit operator bool() const { return Passed.has_value(); }
};

}  // namespace oskelin
