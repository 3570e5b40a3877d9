/*
 * Translates between the game's state and the fields that the server protocol names for a cloud
 * channel. One table ties a channel's protocol entry to its build and restore functions, and both
 * directions look up that same entry, so uploads and downloads agree on the record's shape.
 */
#include "game/backend/sync/channel.h"

#include "game/backend/sync/channel_records.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

struct ChannelCodec {
    const server::Channel* protocol;
    Json (*build)(World&);
    bool (*restore)(World&, const Json&);

    // With two or more fields the record is the row itself and each field is one of its members;
    // with one field the record is that field's whole value.
    bool RecordIsWholeRow() const { return protocol->fields.size() > 1; }
};

/// In the order of CloudChannel.
constexpr std::array kCodecs{
    ChannelCodec{&server::kCurrencies, CurrenciesRecord, RestoreCurrencies},
    ChannelCodec{&server::kFighters, FightersRecord, RestoreFighters},
    ChannelCodec{&server::kEquipment, EquipmentRecord, RestoreEquipment},
    ChannelCodec{&server::kFacilities, FacilitiesRecord, RestoreFacilities},
};

const ChannelCodec& CodecOf(CloudChannel channel) {
    return kCodecs.at(static_cast<std::size_t>(channel));
}

}  // namespace

const server::Channel& ProtocolOf(CloudChannel channel) {
    return *CodecOf(channel).protocol;
}

std::optional<CloudChannel> ChannelCarrying(Currency currency) {
    switch (currency) {
        case Currency::PermanentBoosts:
        case Currency::TrainingTickets:
        case Currency::AbillityPoints: return CloudChannel::Fighters;
        case Currency::Silver:
        case Currency::Gold:
        case Currency::Boosts:
        case Currency::Blueprints:
        case Currency::MedicalPacks:
        case Currency::MultiplayerAbillityPoints: return CloudChannel::Currencies;
        // Coins belong to no channel and end in nullopt. Having no default label lets the compiler
        // warn about an unhandled currency.
        case Currency::Coins: break;
    }
    return std::nullopt;
}

Form BuildRecords(World& world, CloudChannel channel) {
    const ChannelCodec& codec = CodecOf(channel);
    const Json record = codec.build(world);
    Form form;
    for (const std::string_view field : codec.protocol->fields)
        form.push_back({std::string(field), JsonText(codec.RecordIsWholeRow() ? Member(record, field) : record)});
    return form;
}

bool RestoreRecords(World& world, CloudChannel channel, std::string_view reply) {
    const ChannelCodec& codec = CodecOf(channel);
    const Json rows = ParseJson(reply).value_or(nullptr);
    const Json& row = FirstElement(rows);
    const Json& record = codec.RecordIsWholeRow() ? row : Member(row, codec.protocol->fields.front());
    // The object test comes first, so a null or scalar record returns false without calling
    // restore.
    return record.is_object() && codec.restore(world, record);
}

}  // namespace game
