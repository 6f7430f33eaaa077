// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/resource_model.h"

#include "records/number_text.h"

namespace oskelin {

namespace {

// The box index is not checked here, so it must stay below kResourceCount.
const RecordField& FieldOf(std::size_t box) { return *kResourceFields[box].Field; }

}  // namespace

double ResourceLimit(std::size_t box) { return static_cast<double>(FieldOf(box).Limits->High); }

ResourceForm ShowResources(const KingdomResources& values) {
    ResourceForm form;
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        // Member is a pointer to a member of KingdomResources, so the table alone ties a box to
        // the value it shows.
        form[i] = std::to_string(values.*kResourceFields[i].Member);
    }
    return form;
}

Planned<KingdomResources> PlanResources(const KingdomResources& read, const ResourceForm& form) {
    // The plan starts as the values read, so a refused box leaves its own value as it was while
    // the boxes after it are still worked out.
    Planned<KingdomResources> planned{read, {}};
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        const RecordField& field = FieldOf(i);
        const std::int64_t low = field.Limits->Low;
        const std::int64_t high = field.Limits->High;
        const std::optional<double> value = ReadNumber(form[i]);
        if (!value) {
            planned.Refusals.push_back({.What = Refusal::Rule::NotANumber, .Field = &field});
            continue;
        }
        // The limits are compared with the number as typed: with an upper limit of 100, 100.4 is
        // refused although it would round to 100.
        const std::optional<std::int64_t> rounded =
            *value < static_cast<double>(low) || *value > static_cast<double>(high) ? std::nullopt
                                                                                    : RoundToField(*value, low, high);
        if (!rounded) {
            planned.Refusals.push_back({.What = Refusal::Rule::OutOfRange, .Field = &field, .Low = low, .High = high});
            continue;
        }
        planned.Write.*kResourceFields[i].Member = static_cast<std::int32_t>(*rounded);
    }
    return planned;
}

}  // namespace oskelin
