// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_form.h"

#include "cli/json_writer.h"

namespace oskelin::dump {

namespace {

void WriteNamed(JsonWriter& json, const char* key, const Named& named) {
    json.Key(key);
    json.BeginObject(true);
    json.Field("code", named.Code);
    json.Field("name", named.Name);
    json.EndObject();
}

void WriteNamedList(JsonWriter& json, const char* key, const std::vector<Named>& list, const char* codeKey) {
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

void WriteSlots(JsonWriter& json, const char* key, const std::vector<SlotEntry>& slots, const char* amountKey) {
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

template <typename T>
void FieldOrNull(JsonWriter& json, const char* key, bool present, T value) {
    json.Key(key);
    if (present) {
        json.Value(static_cast<std::int64_t>(value));
    } else {
        json.Null();
    }
}

void WriteHeroJson(JsonWriter& json, const HeroView& hero) {
    const bool has = hero.Record.has_value();
    const HeroAttributes& a = hero.Attributes;
    json.BeginObject();
    json.Field("id", hero.Id);
    json.Field("name", hero.Name);
    FieldOrNull(json, "record", has, hero.Record.value_or(0));
    json.Field("inside_file", hero.InsideFile);
    if (has) {
        WriteNamed(json, "class", hero.Class);
    } else {
        json.Key("class");
        json.Null();
    }
    FieldOrNull(json, "attack", has, a.Attack);
    FieldOrNull(json, "defense", has, a.Defense);
    FieldOrNull(json, "spell_power", has, a.SpellPower);
    FieldOrNull(json, "knowledge", has, a.Knowledge);
    FieldOrNull(json, "experience", has, a.Experience);
    FieldOrNull(json, "spell_points", has, a.SpellPoints);
    WriteSlots(json, "skills", hero.Skills, "level");
    WriteSlots(json, "troops", hero.Troops, "count");
    WriteSlots(json, "artifacts", hero.Artifacts, nullptr);
    json.Key("spells");
    json.BeginObject();
    WriteNamedList(json, "non_combat", hero.NonCombatSpells, "code");
    WriteNamedList(json, "combat", hero.CombatSpells, "code");
    json.EndObject();
    json.EndObject();
}

void WriteCastleJson(JsonWriter& json, const CastleView& castle) {
    json.BeginObject();
    json.Field("id", castle.Id);
    json.Field("name", castle.Name);
    json.Field("record", castle.Record);
    json.Field("inside_file", castle.InsideFile);
    json.Field("owner", castle.Owner);
    WriteNamed(json, "type", castle.Type);
    WriteSlots(json, "garrison", castle.Garrison, "count");
    json.Key("buildings");
    json.BeginObject();
    json.Field("flags", castle.BuildingFlags);
    WriteNamedList(json, "built", castle.Buildings, "bit");
    json.EndObject();
    FieldOrNull(json, "mage_guild_level", castle.MageGuildLevel.has_value(), castle.MageGuildLevel.value_or(0));
    json.Key("dwellings");
    json.BeginObject();
    json.Field("flags", castle.DwellingFlags);
    json.Key("built");
    json.BeginArray();
    for (const DwellingView& d : castle.Dwellings) {
        json.BeginObject(true);
        json.Field("dwelling", d.Number);
        json.Field("upgrades", d.Upgrades);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.EndObject();
}

}  // namespace

void WriteJson(std::string& out, const SaveView& view) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("file");
    json.BeginObject();
    json.Field("path", view.Path);
    json.Field("kind", KindText(view.Kind));
    json.Field("size", view.Size);
    json.EndObject();

    json.Key("players");
    json.BeginArray();
    for (const PlayerView& player : view.Players) {
        json.BeginObject();
        json.Field("number", player.Number);
        json.Field("name", player.Name);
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
        const KingdomResources& r = player.Resources;
        json.Key("resources");
        json.BeginObject();
        json.Field("record", player.ResourceBlock);
        json.Field("inside_file", player.ResourcesInsideFile);
        json.Field("lumber", r.Lumber);
        json.Field("mercury", r.Mercury);
        json.Field("ore", r.Ore);
        json.Field("sulfur", r.Sulfur);
        json.Field("crystal", r.Crystal);
        json.Field("gems", r.Gems);
        json.Field("gold", r.Gold);
        json.EndObject();
        json.EndObject();
    }
    json.EndArray();

    json.Key("castles_without_player");
    json.BeginArray();
    for (const CastleView& castle : view.CastlesWithoutPlayer) {
        WriteCastleJson(json, castle);
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
}

}  // namespace oskelin::dump
