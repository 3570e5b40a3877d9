/*
 * Checks the device sync endpoints by calling their handlers directly on a database in a temporary
 * folder. Uploads store a record under a device id and Get reads it back, so the tests judge
 * storage by the next answer.
 */
#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "engine/url/form.h"
#include "server/endpoints.h"
#include "server/protocol.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;

class DeviceSync : public testing::Test {
protected:
    DeviceSync() : database(folder.Path()) { AddDeviceSync(endpoints, database); }

    // Handlers are looked up by path; a path that AddDeviceSync did not register makes at() throw
    // std::out_of_range, which is not a Refusal.
    std::string Post(std::string_view path, const Form& form) { return endpoints.at(path)(Request(EncodeForm(form))); }
    std::string Get(const std::string& device) {
        return Post(kDeviceSyncGetPath, {{kDeviceIdField, device}, {kDeviceSyncValueField, "ALL"}});
    }
    // Sends a complete record in which just the progress varies. Fighters is empty on purpose: an
    // empty field is accepted, a missing one is not.
    std::string Upload(std::string_view path, const std::string& device, const std::string& progress) {
        return Post(path, {{kDeviceIdField, device}, {"GameProgress", progress}, {"Fighters", ""}, {"Others", "x/1/"}});
    }

    // The folder is declared first so that it outlives the database opened in it.
    TempDir folder;
    PlayerDatabase database;
    Endpoints endpoints;
};

TEST_F(DeviceSync, TheFirstUploadAndTheLaterOnesKeepOneRecordPerDevice) {
    EXPECT_EQ(Get("abc"), kNoSuchDevice);
    EXPECT_EQ(Upload(kDeviceSyncFirstUploadPath, "abc", "_SKINS/A/"), kSaved);
    // The later upload replaces the first record, so the answer below is a list of one. The quote
    // and SQL in it must come back as plain text.
    EXPECT_EQ(Upload(kDeviceSyncUploadPath, "abc", "_SKINS/B'); DROP TABLE device_progress; --/"), kSaved);
    EXPECT_EQ(Get("abc"),
              R"([{"DeviceID":"abc","GameProgress":"_SKINS/B'); DROP TABLE device_progress; --/","Fighters":"",)"
              R"("Others":"x/1/"}])");
    EXPECT_EQ(Get("abd"), kNoSuchDevice);
}

TEST_F(DeviceSync, RefusesWhatIsNoRecordAndStoresNothing) {
    // Fighters and Others are left out, so this is no whole record.
    EXPECT_THROW(Post(kDeviceSyncUploadPath, {{kDeviceIdField, "abc"}, {"GameProgress", "a/"}}), Refusal);
    EXPECT_THROW(Post(kDeviceSyncGetPath, {{kDeviceIdField, "abc"}, {kDeviceSyncValueField, "SOME"}}), Refusal);
    EXPECT_THROW(Upload(kDeviceSyncUploadPath, "", "a/"), Refusal);
    // One byte past the limit, the smallest size that must be refused.
    EXPECT_THROW(Upload(kDeviceSyncUploadPath, "abc", std::string(kMaxRecordBytes + 1, 'a')), Refusal);
    EXPECT_EQ(Get("abc"), kNoSuchDevice);
}

}  // namespace
}  // namespace server
