/*
 * Follows a photo from the button to the panel, the saved file and the share call, and tests the
 * stored photos on their own. StoreSnapshot writes a picture and records its name in
 * screenshots.ini, which works as a ring of ten slots: "last" names the slot filled most recently,
 * and the next photo replaces the file named in the slot after it. The tests read that index from
 * disk and rewrite it to check which files are deleted.
 */
#include "core/ini_values.h"
#include "harness/fakes.h"
#include "harness/shortcuts.h"
#include "hero/player_sleep.h"
#include "home/flat/btn_photo.h"
#include "services/photo_panel.h"
#include "services/photo_ring.h"
#include "services/services.h"
#include "services/snapshot.h"
#include "support/game.h"
#include "ui/btn_grid_close.h"

#include <fmt/core.h>

#include <filesystem>

namespace tobrik {
namespace {

using engine::DeviceKind, engine::fileExists, engine::workingPath;

// Loads the index again on every call, so it sees what was really written.
std::string Indexed(std::string_view key) {
    return IniFile::load(workingPath("screenshots.ini"))->text("screens", key);
}

// value() throws if nothing was stored, which fails the test at once instead of passing on an
// empty name.
std::string StoreAny() {
    return StoreSnapshot("spr_IconPrice").value();
}

using Snapshots = GameTest;

TEST(PhotoButton, TakesASquarePhotoThatOnlyAndroidShares) {
    for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Desktop}) {
        Game game({.device = device});
        game.startAsAdult();
        game.tap(*first<BtnPhoto>());
        game.wait(1.5);
        ASSERT_TRUE(exists<PhotoPanel>());
        EXPECT_EQ(Sprite::load(workingPath(gameData->lastPhotoPath)).size(), uniform(576));

        game.tap(*first<BtnPhotoShare>());
        const bool shares = device == DeviceKind::Android;
        const std::string file = *engine::systemPath(workingPath(gameData->lastPhotoPath));
        // Builds a list with one copy of the path on Android and none on the desktop, so a second
        // share would fail too.
        EXPECT_EQ(game.fakes().sharing.images, std::vector(shares ? 1 : 0, file));
        EXPECT_EQ(userData->achievs["ach_photo_share"].done, shares);

        game.tap(*first<BtnGridClose>());
        game.wait(0.5);
        EXPECT_FALSE(exists<PhotoPanel>() || exists<BtnPhotoShare>());
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

TEST(PhotoButton, APhotoThatCannotBeSavedIsNeitherShownNorShared) {
    Game game({.device = DeviceKind::Android});
    game.startAsAdult();
    // A folder with the name the next photo will take makes writing that file fail. This relies on
    // the clock not moving before CreateSnapshot and on no photo having been stored yet.
    std::filesystem::create_directory(fmt::format("{}/scr{}_0.png", game.saveFolder(), engine::now()));
    CreateSnapshot();
    game.wait(1.5);
    game.tap(*first<BtnPhotoShare>());
    EXPECT_FALSE(gameData->lastPhotoImg);
    EXPECT_TRUE(game.fakes().sharing.images.empty());
}

TEST_F(Snapshots, TheSleeperIsInThePictureAtEveryAge) {
    for (const AgeStage stage : valuesOf<AgeStage>()) {
        harness::writeProfile(game, {.stage = stage});
        game.step(0);
        userData->isSleepMode = true;
        userData->roomActive = Need::Energy;
        game.goHome();
        ASSERT_TRUE(exists<PlayerSleep>());
        // The centre is tested, not the whole outline, so a sleeper may reach over the edge of the
        // picture.
        EXPECT_TRUE(PhotoArea().contains(first<PlayerSleep>()->bounds().centre())) << indexOf(stage);
    }
}

TEST_F(Snapshots, TheEleventhReplacesTheFirst) {
    game.step(0);
    std::vector<std::string> names;
    for (int number = 0; number < 11; ++number)
        names.push_back(StoreAny());

    // The photos are stored without moving the clock, so the number at the end has to keep their
    // names apart.
    EXPECT_EQ(names[1], fmt::format("scr{}_1.png", engine::now()));
    for (const std::string& name : names)
        EXPECT_EQ(fileExists(workingPath(name)), name != names[0]) << name;
    EXPECT_EQ(Indexed("last"), "0");
    EXPECT_EQ(Indexed("screen_0"), names[10]);
}

TEST_F(Snapshots, AnEditedIndexDeletesNothingButPhotos) {
    game.step(0);
    // Every row must lead to slot 0: 9 wraps round to it, and the values that are no slot number
    // fall back to it. The files named there resemble photo names to varying degrees, but none is
    // one, so replacing the slot must leave them on disk.
    const std::pair<const char*, const char*> cases[] = {
        {"9", "userdata.dat"}, {"-7", "scr1/../userdata.dat"}, {"99", "scr1/2_0.png"}, {"what", "screen.png"}};
    for (const auto& [last, file] : cases) {
        const std::string index = fmt::format("[screens]\nlast={}\nscreen_0={}\n", last, file);
        ASSERT_TRUE(engine::writeFile(workingPath("screenshots.ini"), index));
        // Resolves the path to the file that a deletion would hit: scr1/../userdata.dat becomes
        // userdata.dat.
        const engine::Path victim = workingPath(std::filesystem::path(file).lexically_normal());
        ASSERT_TRUE(engine::writeFile(victim, "precious"));
        const std::string name = StoreAny();
        EXPECT_EQ(Indexed("screen_0"), name);
        EXPECT_TRUE(fileExists(victim)) << file;
    }
}

} // namespace
} // namespace tobrik
