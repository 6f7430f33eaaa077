// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace oskelin {

namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits, then at most one point with digits after it; at least one digit in all.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    if (!std::all_of(whole.begin(), whole.end(), IsDigit) || !std::all_of(fraction.begin(), fraction.end(), IsDigit)) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from 0 when no digit before the point is other than 0; else too large.
        if (!std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; })) {
            return std::nullopt;
        }
        value = 0;
    } else if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string NumberText(double value) {
    if (value == 0.0) {
        return "0";  // no "-0"
    }
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        const auto general = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        return std::string(buffer, general.ptr);
    }
    return std::string(buffer, result.ptr);
}

std::optional<std::int64_t> RoundToField(double value, std::int64_t low, std::int64_t high) {
    // std::nearbyint rounds in the default mode, to nearest with ties to even.
    const double whole = std::nearbyint(value);
    if (!(whole >= static_cast<double>(low) && whole <= static_cast<double>(high))) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}

}  // namespace oskelin
