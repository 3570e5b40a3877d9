/*
 * Keeps one row of progress texts for each device, without any player. An upload, by either of two
 * paths, replaces the device's row as a whole, and the get path returns it as an array of one
 * object. Both find the row by the digest that Device makes of the sent id.
 */
#include <fmt/format.h>

#include "engine/cipher/cipher.h"
#include "engine/json/json.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

/// The device's id as the game sends it is already a digest; the file keeps a digest of that.
std::string Device(const Request& request) {
    return engine::ToHex(engine::Sha256(request.Word(kDeviceIdField)));
}

std::string Upload(const Request& request, PlayerDatabase& database) {
    const std::string device = Device(request);
    std::array<std::string, kDeviceSyncTexts.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = request.Passage(kDeviceSyncTexts[i]);
    PlayerDatabase::Transaction transaction(database);
    // The order of kDeviceSyncTexts is that of the columns progress, fighters and others, here and
    // in the SELECT below. Reordering one alone would return texts under the wrong names.
    transaction->Query("REPLACE INTO device_progress VALUES (?, ?, ?, ?)", device, texts[0], texts[1], texts[2]).Step();
    transaction.Commit();
    return std::string(kSaved);
}

}  // namespace

void AddDeviceSync(Endpoints& endpoints, PlayerDatabase& database) {
    database.Declare(
        "CREATE TABLE IF NOT EXISTS device_progress (device TEXT PRIMARY KEY, progress TEXT NOT NULL,"
        " fighters TEXT NOT NULL, others TEXT NOT NULL)");
    endpoints[kDeviceSyncGetPath] = [&database](const Request& request) {
        const std::string& sent = request.Word(kDeviceIdField);
        if (request.Word(kDeviceSyncValueField) != "ALL")
            throw Refusal(Status::BadRequest, "the field value must be ALL");
        PlayerDatabase::Transaction transaction(database);
        engine::Statement stored = transaction->Query(
            "SELECT progress, fighters, others FROM device_progress WHERE device = ?", Device(request));
        if (!stored.Step()) return std::string(kNoSuchDevice);
        engine::Json row = engine::Json::object();
        // The reply repeats the id as it was sent, since the table holds its digest, from which
        // the id cannot be had back.
        row[kDeviceIdField] = sent;
        for (std::size_t i = 0; i < kDeviceSyncTexts.size(); ++i)
            row[kDeviceSyncTexts[i]] = stored.Text(static_cast<int>(i));
        return engine::JsonText(engine::Json::array({row}));
    };
    for (const std::string_view path : {kDeviceSyncUploadPath, kDeviceSyncFirstUploadPath})
        endpoints[path] = [&database](const Request& request) { return Upload(request, database); };
}

}  // namespace server
