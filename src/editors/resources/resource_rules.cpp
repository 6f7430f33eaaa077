// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_rules.h"

#include <QCoreApplication>

#include "ui/number_text.h"

namespace oskelin {

namespace {

// Converts the texts of the resource boxes into a KingdomResources record and back. Both
// directions walk kResourceFields by index, so a box, its table row and its Resource value must
// share one order. One limit per row serves the range check, its message and the rounding.
const RecordField& FieldOf(std::size_t box) { return *kResourceFields[box].Field; }

std::int64_t Limit(std::size_t box) { return FieldOf(box).Limits->High; }

}  // namespace

double ResourceLimit(Resource resource) { return static_cast<double>(Limit(static_cast<std::size_t>(resource))); }

CheckResult<KingdomResources> CheckResources(const ResourceTexts& texts) {
    KingdomResources values;
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        // The name as the record's table marks it for translation.
        const std::string field(FieldOf(i).NameInMessages());
        const QString name = QCoreApplication::translate("RecordField", field.c_str());
        const std::optional<double> value = ParseNumber(texts[i]);
        if (!value) {
            // Returning here drops the values gathered so far, so a failure never hands over a
            // half-filled record.
            return CheckResult<KingdomResources>::Failure(
                QCoreApplication::translate("EditorMessages", "%1 Value Is Not a Number").arg(name));
        }
        // The unrounded number is compared: with a limit of 100, an entry of 100.4 is refused
        // although it would round to 100, and -0.4 is refused although it would round to 0.
        if (*value < 0 || *value > static_cast<double>(Limit(i))) {
            return CheckResult<KingdomResources>::Failure(
                QCoreApplication::translate("EditorMessages", "%1 Value Out of Range (0 - %2)")
                    .arg(name)
                    .arg(Limit(i)));
        }
        // Rounded half to even; only a number that passed the check gets here.
        values.*kResourceFields[i].Member = static_cast<std::int32_t>(RoundToField(*value, 0, Limit(i)).value_or(0));
    }
    return CheckResult<KingdomResources>::Success(values);
}

ResourceTexts TextsFromResources(const KingdomResources& values) {
    ResourceTexts texts;
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        texts[i] = QString::number(values.*kResourceFields[i].Member);
    }
    return texts;
}

}  // namespace oskelin
