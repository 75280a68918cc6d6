/*
 * Dresses the hero from skin files and checks the outcome in two ways: by the bone tables in
 * outfitData and by the pixels he is drawn with. The fixture starts a game as an adult; a test
 * then writes small skins into the game's data, puts them on by name and asks bonesOf which bones
 * they hold. A skin has to be written before the call that loads it. The tables and the bone order
 * are shared, so within a test each step builds on what the steps before it left on the hero.
 */
#include "core/save.h"
#include "hero/hero.h"
#include "hero/player.h"
#include "hero/wearing.h"
#include "support/game.h"

#include <algorithm>

namespace tobrik {

namespace {

using Names = std::vector<std::string>;

const Names Chest = {"arm_left", "arm_right", "forearm_left", "forearm_right", "torso"};

/// The bones on which the skin has a picture, in alphabetical order.
Names bonesOf(const std::string& skin) {
    // Trinkets have tables of their own, so one bone can carry a garment and a trinket at the same
    // time.
    BoneImages& images = IsTrinket(skin) ? outfitData->trinkets : outfitData->parts;
    Names bones;
    // A bone counts when the skin holds it and a picture is loaded there; a holder without a
    // picture is left out.
    for (const auto& [bone, holder] : IsTrinket(skin) ? outfitData->tActive : outfitData->iActive)
        if (holder == skin && images[bone].image)
            bones.push_back(bone);
    return bones;
}

bool shoesAreOverShins() {
    // A bone later in the order lies over an earlier one. Both names have to be in the list, since
    // find returns its end for an absent one.
    const Names& order = outfitData->bonesOrder;
    return std::ranges::find(order, "foot_left") > std::ranges::find(order, "leg_left");
}

class Wearing : public testing::Test {
protected:
    Wearing() { game.startAsAdult(); }

    // Each bone gets the same stock picture and the same values; the two 54s are the origin within
    // the picture. The text in moreKeys lands in the [skin] section after the bones and must bring
    // its own line ends.
    void writeSkin(const std::string& folder, const Names& bones, const std::string& moreKeys = "") {
        const std::string picture = *engine::readFile(engine::dataPath("sprites/spr_BtnMiniEnd/0.png"));
        std::string ini = "[skin]\n";
        for (const std::string& bone : bones) {
            ini += "bone_" + bone + "=0|54|54\n";
            game.writeData("skins/" + folder + "/" + bone + ".png", picture);
        }
        game.writeData("skins/" + folder + "/skin.ini", ini + moreKeys);
    }

    /// The pixels of the hero as he stands now, in one and the same pose.
    std::string look() {
        // A hero left by an earlier look is used again, so two looks within a test frame the same
        // spot.
        Player& player = exists<Player>() ? *first<Player>() : create<Player>(viewCentre());
        player.skeleton().setAnimation("idle_1");
        for (int frame = 0; frame < seconds(1); ++frame)
            player.skeleton().advance(0);
        const engine::Path file = engine::workingPath("look.png");
        // With 700 of height centred 300 above his position, the picture reaches from 650 above it
        // to 50 below.
        const Rect area = Rect::around(player.position() - Vec2(0, 300), {400, 700});
        EXPECT_TRUE(engine::paintSprite(area, [&](Canvas& canvas) { player.DrawPlayer(canvas); }).save(file));
        return *engine::readFile(file);
    }

    Game game{{.screenshots = true}};
};

TEST_F(Wearing, AGarmentFillsItsPartAndReplacesWholeWhatItMeets) {
    writeSkin("chest/vest", {"torso", "hand_left"});
    writeSkin("chest/dress", {"torso", "ass"});
    const std::string usual = look();

    SetSkin("chest\\vest");
    // The vest's file names just torso and hand_left. The other chest bones are filled from
    // chest\blank, and without that skin's definition a vest holds no more than the bones it
    // names.
    EXPECT_EQ(bonesOf("chest\\vest"),
              (Names{"arm_left", "arm_right", "forearm_left", "forearm_right", "hand_left", "torso"}));
    // The comparison is made inside EXPECT_TRUE so that a failure does not print the bytes of two
    // pictures.
    EXPECT_TRUE(look() != usual);

    SetSkin("chest\\default");
    EXPECT_EQ(bonesOf("chest\\vest"), Names{});
    EXPECT_TRUE(look() == usual) << "the hand that the vest covered is back";

    SetSkin("chest\\dress");
    // The dress takes one bone of the legs, and that is enough to oust legs\default from all of
    // them. The feet, which it does not touch, stay dressed.
    EXPECT_EQ(bonesOf("legs\\default"), Names{});
    EXPECT_EQ(bonesOf("feet\\default"), (Names{"foot_left", "foot_right"}));
}

TEST_F(Wearing, TakesOffAnItemAPartOrEverything) {
    writeSkin("trinket/chain", {"torso"});
    SetSkin("trinket\\chain");
    EXPECT_EQ(bonesOf("trinket\\chain"), Names{"torso"});
    EXPECT_EQ(bonesOf("chest\\default"), Chest);

    TakeOffSkin("chest\\default");
    // Taking off a garment does not empty its bones: the blank skin of the same part moves in.
    EXPECT_EQ(bonesOf("chest\\blank"), Chest);

    SetSkin("blank_feet");
    EXPECT_EQ(bonesOf("feet\\default"), Names{});
    // An unknown part is logged and leaves the rest alone, so the legs still have their five
    // bones.
    SetSkin("blank_tail");
    EXPECT_TRUE(game.logged("SetSkin: Nieudane sciagniecie zbioru 'tail'"));
    EXPECT_EQ(bonesOf("legs\\default").size(), 5);

    // This creates the hero in idle_1 before he is undressed, so the change to strongman below can
    // be seen on him.
    look();
    SetSkin("blank_outfit");
    for (const std::string& bone : outfitData->bones)
        EXPECT_FALSE(outfitData->parts[bone].image || outfitData->trinkets[bone].image) << bone;
    EXPECT_EQ(first<Player>()->skeleton().animation(), "strongman");
}

TEST_F(Wearing, AnOutfitDropsTheTrinketsKeepsWhatItLacksAndOutlastsARestart) {
    writeSkin("trinket/chain", {"torso"});
    writeSkin("legs/shorts", {"ass"});
    // WearCloth is given wardrobe ids, and this record leads from the id legs_shorts to the skin
    // legs\shorts.
    game.writeData("model/wardrobe/legs.ini", "[legs_shorts]\nskin=legs\\shorts\n");
    SetSkin("trinket\\chain");
    ASSERT_FALSE(shoesAreOverShins());

    // Three cases in one call: a known id, an id without a record and an empty one. The last two
    // leave the feet and the chest in what they had on.
    WearCloth("outfit_beach", {{"legs", "legs_shorts"}, {"feet", "feet_unheard_of"}, {"chest", ""}});
    SaveDataPerform();
    game.restart();
    EXPECT_EQ(bonesOf("trinket\\chain"), Names{});
    EXPECT_EQ(bonesOf("legs\\shorts").size(), 5);
    EXPECT_EQ(bonesOf("chest\\default"), Chest);
    EXPECT_EQ(bonesOf("feet\\default").size(), 2);
    // The shorts have no belowlegs key, so the shoes now lie over the shins, and the order
    // survives the restart along with the skins.
    EXPECT_TRUE(shoesAreOverShins());
}

TEST_F(Wearing, ATryOnShowsOnADressedOrBareHeroAndLeavesNoTrace) {
    writeSkin("chest/vest", {"torso"});
    writeSkin("legs/shorts", {"ass"});
    writeSkin("legs/flares", {"leg_left"}, "belowlegs=1\n");

    for (const char* worn : {"legs\\default", "outfit_blank"}) {
        WearCloth(worn);
        const std::string before = look();
        // The skins and the order are copied, because the try-ons below are measured against the
        // state before them.
        const BoneSkins skins = outfitData->iActive;
        const Names order = outfitData->bonesOrder;

        // No reset comes between the try-ons, so each has to clear away the one before it. The
        // flares go before the shorts because their belowlegs key alters the bone order, which the
        // shorts must then turn back.
        for (const char* tried : {"chest\\vest", "legs\\flares", "legs\\shorts"}) {
            WardrobeTrySet(tried);
            EXPECT_TRUE(look() != before) << tried << " over " << worn;
            EXPECT_EQ(outfitData->iActive, skins);
        }
        EXPECT_TRUE(shoesAreOverShins());
        EXPECT_FALSE(outfitData->parts_try["torso"].image) << "the vest is still on";

        WardrobeTryReset();
        EXPECT_EQ(outfitData->bonesOrder, order);
        EXPECT_TRUE(look() == before) << worn;
    }
}

TEST_F(Wearing, ABrokenSkinIsLoggedAndChangesNothing) {
    writeSkin("chest/empty", {"torso"});
    // This overwrites the good skin.ini just written and keeps the picture, so the file's text
    // alone is at fault.
    game.writeData("skins/chest/empty/skin.ini", "[skin]\nbone_torso=\n");
    writeSkin("chest/short", {"torso"});
    game.writeData("skins/chest/short/skin.ini", "[skin]\nbone_torso=0|54\n");
    // The bone list is empty, so no picture is written, while the extra key still asks for one.
    writeSkin("chest/unpainted", {}, "bone_torso=0|0|0\n");
    writeSkin("chest/garbled", {"torso"});
    game.writeData("skins/chest/garbled/torso.png", "not a picture");
    // This lands beside the skins folder and is a complete skin, so a refusal can come just from
    // where it lies.
    writeSkin("../elsewhere", {"torso"});

    const std::pair<std::string, std::string> cases[] = {
        {"chest\\gone", "LoadSkin:: No such file"},
        {"chest\\empty", "LoadSkin: Incorrect data at skin:bone_torso"},
        {"chest\\short", "LoadSkin: Parameters mismatch torso in chest\\short. Check OX,OY and align."},
        {"chest\\unpainted", "Loadskin: FATAL ERROR File missing at"},
        {"chest\\garbled", "garbled"},
        {"chest\\..\\..\\elsewhere", "elsewhere"},
    };
    for (const auto& [skin, line] : cases) {
        SetSkin(skin);
        EXPECT_TRUE(game.logged(line)) << skin;
        // The default chest must still be whole after each case, which also gives the next case a
        // clean start.
        EXPECT_EQ(bonesOf("chest\\default"), Chest) << skin;
    }

    // Trying on goes through a check with a message of its own, so the same broken skin is tested
    // here again.
    WardrobeTrySet("chest\\short");
    EXPECT_TRUE(game.logged("WardrobeTrySetSkin: Parameters mismatch torso"));

    writeSkin("chest/vest", {"torso"});
    // Without the blank skin the vest still goes on, but there is nothing to fill the chest bones
    // that it does not name.
    game.removeData("skins/chest/blank/skin.ini");
    SetSkin("chest\\vest");
    EXPECT_TRUE(game.logged("LoadSkin: Missing cloth definition for chest\\blank"));
    EXPECT_EQ(bonesOf("chest\\vest"), Names{"torso"});
}

TEST_F(Wearing, ADenserPictureIsDrawnSmaller) {
    writeSkin("trinket/plain", {"torso"});
    writeSkin("trinket/fine", {"head"}, "density=2\n");
    SetSkin("trinket\\plain");
    SetSkin("trinket\\fine");
    // Both skins use the same picture, so the sizes differ by the density alone. The origin
    // shrinks with it: 54 / 2 = 27.
    EXPECT_EQ(outfitData->trinkets["head"].image.size(), outfitData->trinkets["torso"].image.size() / 2);
    EXPECT_EQ(outfitData->trinkets["head"].image.origin(), Vec2(27, 27));
}

TEST_F(GameTest, TheBoneListSkipsBadRecordsAndStopsAtAGap) {
    // Record 0 has three fields and record 1 has none, so both are skipped. Record 2 gives the
    // slot glowa and the bone head. There is no record 3, so the reading ends and the valid record
    // 4 is not reached. The list has to be written before the start, which is why the Wearing
    // fixture, already started, does not serve here.
    game.writeData("skins/skins.ini", "[bones]\nbone_0=a|b|c\nbone_1=\nbone_2=glowa|head\nbone_4=torso|torso\n");
    game.startAsAdult();
    EXPECT_EQ(outfitData->bones, Names{"head"});
    EXPECT_EQ(outfitData->slots, Names{"glowa"});
}

} // namespace

} // namespace tobrik
