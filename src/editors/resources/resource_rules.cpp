// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_rules.h"

#include "ui/number_text.h"

namespace oskelin {

namespace {

struct ResourceRule {
    const char* name;  // as the messages name it
    std::int32_t limit;
};

constexpr std::array<ResourceRule, kResourceCount> kRules = {{
    {"Lumber", 32000},
    {"Mercury", 32000},
    {"Ore", 32000},
    {"Sulfur", 32000},
    {"Crystal", 32000},
    {"Gem", 32000},
    {"Gold", 1000000},
}};

// The values to write, each number rounded half to even. Only for numbers that passed the check.
KingdomResources ResourcesFromNumbers(const std::array<double, kResourceCount>& numbers) {
    const auto whole = [&numbers](Resource r) {
        const auto i = static_cast<std::size_t>(r);
        return RoundToField(numbers[i], 0, kRules[i].limit).value_or(0);
    };
    KingdomResources values;
    values.Lumber = static_cast<std::int16_t>(whole(Resource::Lumber));
    values.Mercury = static_cast<std::int16_t>(whole(Resource::Mercury));
    values.Ore = static_cast<std::int16_t>(whole(Resource::Ore));
    values.Sulfur = static_cast<std::int16_t>(whole(Resource::Sulfur));
    values.Crystal = static_cast<std::int16_t>(whole(Resource::Crystal));
    values.Gems = static_cast<std::int16_t>(whole(Resource::Gems));
    values.Gold = static_cast<std::int32_t>(whole(Resource::Gold));
    return values;
}

}  // namespace

double ResourceLimit(Resource resource) { return kRules.at(static_cast<std::size_t>(resource)).limit; }

CheckResult<KingdomResources> CheckResources(const ResourceTexts& texts) {
    std::array<double, kResourceCount> numbers{};
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        const QString name = QString::fromLatin1(kRules[i].name);
        const std::optional<double> value = ParseNumber(texts[i]);
        if (!value) {
            return CheckResult<KingdomResources>::Failure(QStringLiteral("%1 Value Is Not a Number").arg(name));
        }
        if (*value < 0 || *value > kRules[i].limit) {
            return CheckResult<KingdomResources>::Failure(
                QStringLiteral("%1 Value Out of Range (0 - %2)").arg(name).arg(kRules[i].limit));
        }
        numbers[i] = *value;
    }
    return CheckResult<KingdomResources>::Success(ResourcesFromNumbers(numbers));
}

ResourceTexts TextsFromResources(const KingdomResources& values) {
    return {QString::number(values.Lumber), QString::number(values.Mercury), QString::number(values.Ore),
            QString::number(values.Sulfur), QString::number(values.Crystal), QString::number(values.Gems),
            QString::number(values.Gold)};
}

}  // namespace oskelin
