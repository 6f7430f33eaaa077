// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace oskelin {

// What an editor's widget-free check gives: the values to write when every box passed, or the
// message of the first failure. Every editor checks its boxes into one of these.
template <typename Values>
struct CheckResult {
    std::optional<Values> Passed;  // set when every check passed
    QString Message;               // the first failure's message, set when Passed is empty

    static CheckResult Failure(QString message) { return {std::nullopt, std::move(message)}; }
    static CheckResult Success(Values values) { return {std::move(values), QString()}; }
    explicit operator bool() const { return Passed.has_value(); }
};

}  // namespace oskelin
