// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_rules.h"

#include "ui/number_text.h"

namespace oskelin {

namespace {

struct ResourceRule {
    const char* name;  // as the messages name it
    double limit;
    const char* rangeMessage;
};

constexpr std::array<ResourceRule, kResourceCount> kRules = {{
    {"Lumber", 32000, "Lumber Value Out of Range (0 - 32000)"},
    {"Mercury", 32000, "Mercury Value Out of Range (0 - 32000)"},
    {"Ore", 32000, "Ore Value Out of Range (0 - 32000)"},
    {"Sulfur", 32000, "Sulfur Value Out of Range (0 - 32000)"},
    {"Crystal", 32000, "Crystal Value Out of Range (0 - 32000)"},
    {"Gem", 32000, "Gem Value Out of Range (0 - 32000)"},
    {"Gold", 1000000, "Gold Value Out of Range (0 - 1000000)"},
}};

std::int64_t Whole(const QString& text, double limit) {
    return RoundToField(ParseNumber(text).value_or(0), 0, static_cast<std::int64_t>(limit)).value_or(0);
}

}  // namespace

double ResourceLimit(Resource resource) { return kRules.at(static_cast<std::size_t>(resource)).limit; }

namespace {

// The values to write, each box rounded half to even. Only for texts that passed the check.
KingdomResources ResourcesFromTexts(const ResourceTexts& texts);

}  // namespace

CheckResult<KingdomResources> CheckResources(const ResourceTexts& texts) {
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        const ResourceRule& rule = kRules[i];
        const std::optional<double> value = ParseNumber(texts[i]);
        if (!value) {
            return CheckResult<KingdomResources>::Failure(
                QStringLiteral("%1 Value Is Not a Number").arg(QString::fromLatin1(rule.name)));
        }
        if (*value < 0 || *value > rule.limit) {
            return CheckResult<KingdomResources>::Failure(QString::fromLatin1(rule.rangeMessage));
        }
    }
    return CheckResult<KingdomResources>::Success(ResourcesFromTexts(texts));
}

namespace {

KingdomResources ResourcesFromTexts(const ResourceTexts& texts) {
    const auto word = [&texts](Resource r) {
        const auto i = static_cast<std::size_t>(r);
        return static_cast<std::int16_t>(Whole(texts[i], kRules[i].limit));
    };
    KingdomResources values;
    values.Lumber = word(Resource::Lumber);
    values.Mercury = word(Resource::Mercury);
    values.Ore = word(Resource::Ore);
    values.Sulfur = word(Resource::Sulfur);
    values.Crystal = word(Resource::Crystal);
    values.Gems = word(Resource::Gems);
    const auto gold = static_cast<std::size_t>(Resource::Gold);
    values.Gold = static_cast<std::int32_t>(Whole(texts[gold], kRules[gold].limit));
    return values;
}

}  // namespace

ResourceTexts TextsFromResources(const KingdomResources& values) {
    return {QString::number(values.Lumber), QString::number(values.Mercury), QString::number(values.Ore),
            QString::number(values.Sulfur), QString::number(values.Crystal), QString::number(values.Gems),
            QString::number(values.Gold)};
}

}  // namespace oskelin
