// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_form.h"

#include <initializer_list>
#include <string_view>

#include "cli/json_writer.h"
#include "format/castle_record.h"
#include "format/kingdoms.h"

namespace oskelin::dump {

namespace {

using namespace keys;

// Turns a SaveView that has already been read into one JSON object appended to a string. WriteJson
// creates the single JsonWriter and passes it to the helpers, which write into whichever object or
// array is open at that moment, so call order is key order. Each helper closes what it opens, on
// its early returns too, or everything after it would land at the wrong level. Heroes and castles
// are written without a key because they are array elements.
void WriteNamed(JsonWriter& json, std::string_view key, const Named& named) {
    json.Key(key);
    json.BeginObject(true);
    json.Field("code", named.Code);
    json.Field("name", named.Name);
    json.EndObject();
}

// `codeKey` lets one list shape serve codes and bit numbers. An empty list still gives its key,
// with [] as the value.
void WriteNamedList(JsonWriter& json, std::string_view key, const std::vector<Named>& list, const char* codeKey) {
    json.Key(key);
    json.BeginArray();
    for (const Named& named : list) {
        json.BeginObject(true);
        json.Field(codeKey, named.Code);
        json.Field("name", named.Name);
        json.EndObject();
    }
    json.EndArray();
}

// The slot number comes from the entry, not from its place in the array, so gaps stay visible. An
// entry with slot 2, code 5, name "X" and amount 10, under `amountKey` "count", gives {"slot": 2,
// "code": 5, "name": "X", "count": 10}; a null `amountKey` ends it after the name.
void WriteSlots(JsonWriter& json, std::string_view key, const std::vector<SlotEntry>& slots, const char* amountKey) {
    json.Key(key);
    json.BeginArray();
    for (const SlotEntry& slot : slots) {
        json.BeginObject(true);
        json.Field("slot", slot.Slot);
        json.Field("code", slot.What.Code);
        json.Field("name", slot.What.Name);
        if (amountKey != nullptr) {
            json.Field(amountKey, slot.Amount);
        }
        json.EndObject();
    }
    json.EndArray();
}

// `value` is evaluated even when `present` is false, so callers pass value_or(0) instead of
// dereferencing an empty optional. That 0 is not printed: a missing value gives null, a real zero
// gives 0.
template <typename T>
void FieldOrNull(JsonWriter& json, std::string_view key, bool present, T value) {
    json.Key(key);
    if (present) {
        // Without the cast, an int would be ambiguous between the 64-bit and the bool overload of
        // Value.
        json.Value(static_cast<std::int64_t>(value));
    } else {
        json.Null();
    }
}

// Every key of a record that has no values, each with null: the keys stay the same whether or not
// the record lies inside the file.
void WriteNulls(JsonWriter& json, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        json.Key(key);
        json.Null();
    }
}

void WriteHeroJson(JsonWriter& json, const HeroView& hero) {
    json.BeginObject();
    json.Field("id", hero.Id);
    json.Field("name", hero.Name);
    FieldOrNull(json, "record", hero.Record.has_value(), hero.Record.value_or(0));
    json.Field("inside_file", hero.InsideFile);
    // This branch must name the same keys in the same order as the code below it. The attributes
    // keep in step by themselves, since both loops walk kHeroAttributeFields; the other keys are
    // kept in step by hand.
    if (!hero.Values) {
        json.Key(kClass);
        json.Null();
        for (const HeroAttributeField& attribute : kHeroAttributeFields) {
            json.Key(attribute.Field->Key);
            json.Null();
        }
        // "spells" becomes null as a whole, not an object with two null lists, so a reader has to
        // test it before looking inside.
        WriteNulls(json, {kSkills, kTroops, kArtifacts, "spells"});
        json.EndObject();
        return;
    }
    const HeroValues& values = *hero.Values;
    WriteNamed(json, kClass, values.Class);
    for (const HeroAttributeField& attribute : kHeroAttributeFields) {
        json.Field(attribute.Field->Key, values.Attributes.*attribute.Member);
    }
    WriteSlots(json, kSkills, values.Skills, "level");
    WriteSlots(json, kTroops, values.Troops, "count");
    WriteSlots(json, kArtifacts, values.Artifacts, nullptr);
    json.Key("spells");
    json.BeginObject();
    WriteNamedList(json, kNonCombat, values.NonCombatSpells, "code");
    WriteNamedList(json, kCombat, values.CombatSpells, "code");
    json.EndObject();
    json.EndObject();
}

void WriteCastleJson(JsonWriter& json, const CastleView& castle) {
    json.BeginObject();
    json.Field("id", castle.Id);
    json.Field(kCastleName, castle.Name);
    json.Field("record", castle.Record);
    json.Field("inside_file", castle.InsideFile);
    json.Field(kOwner, castle.Owner);
    // The owner is written before this test, so it appears even for a castle without values.
    // Buildings and dwellings turn into a plain null here, without their inner "flags" and
    // "built".
    if (!castle.Values) {
        WriteNulls(json, {kType, kGarrison, kBuildings, kMageGuildLevel, kDwellings});
        json.EndObject();
        return;
    }
    const CastleValues& values = *castle.Values;
    WriteNamed(json, kType, values.Type);
    WriteSlots(json, kGarrison, values.Garrison, "count");
    json.Key(kBuildings);
    json.BeginObject();
    json.Field("flags", values.BuildingFlags);
    WriteNamedList(json, "built", values.Buildings, "bit");
    json.EndObject();
    // The level can be null in a castle that has values, so null here does not by itself mean that
    // the record was unreadable.
    FieldOrNull(json, kMageGuildLevel, values.MageGuildLevel.has_value(), values.MageGuildLevel.value_or(0));
    json.Key(kDwellings);
    json.BeginObject();
    json.Field("flags", values.DwellingFlags);
    json.Key("built");
    json.BeginArray();
    for (const DwellingView& d : values.Dwellings) {
        json.BeginObject(true);
        json.Field("dwelling", d.Number);
        json.Field("upgrades", d.Upgrades);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.EndObject();
}

// Writes its own key, so it must be called while the player's object is open. "record" and
// "inside_file" are written even when there are no resource values to show.
void WriteResourcesJson(JsonWriter& json, const PlayerView& player) {
    json.Key("resources");
    json.BeginObject();
    json.Field("record", player.ResourceBlock);
    json.Field("inside_file", player.ResourcesInsideFile);
    for (const ResourceField& resource : kResourceFields) {
        json.Key(resource.Field->Key);
        if (player.Resources) {
            // The braces reject a narrowing conversion at compile time, and the result selects the
            // 64-bit overload of Value.
            json.Value(std::int64_t{(*player.Resources).*resource.Member});
        } else {
            json.Null();
        }
    }
    json.EndObject();
}

}  // namespace

// Appends to `out` without clearing it, so text already there stays in front of the object.
void WriteJson(std::string& out, const SaveView& view) {
    JsonWriter json(out);
    json.BeginObject();
    json.Field("format", kJsonFormat);
    json.Key("file");
    json.BeginObject();
    json.Field("path", view.Path);
    json.Field("kind", KindText(view.Kind));
    json.Field("size", view.Size);
    json.EndObject();

    json.Key("players");
    json.BeginArray();
    for (const PlayerView& player : view.Players) {
        // Left multi-line on purpose: the one-line setting is inherited by everything nested
        // inside, and would pull all heroes and castles onto this line.
        json.BeginObject();
        json.Field("number", player.Number);
        json.Field(kPlayerName, player.Name);
        json.Key("heroes");
        json.BeginArray();
        for (const HeroView& hero : player.Heroes) {
            WriteHeroJson(json, hero);
        }
        json.EndArray();
        json.Key("castles");
        json.BeginArray();
        for (const CastleView& castle : player.Castles) {
            WriteCastleJson(json, castle);
        }
        json.EndArray();
        WriteResourcesJson(json, player);
        json.EndObject();
    }
    json.EndArray();

    // These castles have the same shape as those under a player, and the key is present with []
    // when there are none.
    json.Key("castles_without_player");
    json.BeginArray();
    for (const CastleView& castle : view.CastlesWithoutPlayer) {
        WriteCastleJson(json, castle);
    }
    json.EndArray();
    json.EndObject();
    // Finish only adds the line break and does not check nesting, so it has to follow the
    // outermost EndObject.
    json.Finish();
}

}  // namespace oskelin::dump
