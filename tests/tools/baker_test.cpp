/*
 * Runs the baker as a program on small source trees in a temporary folder, and judges it by its
 * exit status, its log and the files under out. A test writes sources, bakes and reads the
 * results, and may then change a source and bake again to see what is redone. All helpers work
 * below one root, which is made anew for each test and removed after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using Names = std::set<std::string>;

// The default makes a picture of 8 by 8. Attributes passed in replace it, so an empty text leaves
// out the viewBox.
std::string svg(const std::string& body, const std::string& attributes = "viewBox='0 0 8 8'") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

std::string score(const std::string& bars) {
    // At 240 quarter notes a minute a quarter lasts 0.25 seconds and a full bar one second.
    return "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n" + bars + "\n";
}

/// Runs the real baker on a tiny source tree.
class Baker : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "baker-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        write({{"art/style.css", ".red { fill: #f00 }"}});
    }

    void TearDown() override { fs::remove_all(root); }

    void write(const Files& files) {
        for (const auto& [name, text] : files) {
            fs::create_directories((root / name).parent_path());
            // The stream is a temporary and closes with the statement, so the text is written out
            // before the baker starts.
            std::ofstream(root / name) << text;
        }
    }

    std::string read(const std::string& name) const {
        std::ostringstream text;
        // A missing file reads as an empty text, so two missing files would compare equal.
        text << std::ifstream(root / name, std::ios::binary).rdbuf();
        return text.str();
    }

    bool bake() const {
        // Bakes the root into its own folder out. The log takes both output streams and is
        // overwritten by each run.
        return std::system(("cd '" + root.string() + "' && '" TOBRIK_BAKER "' . out >log 2>&1").c_str()) == 0;
    }

    /// Bakes again and tells which pictures were written.
    Names rebake() const {
        // Everything under out is set back by an hour, so a picture written by the next run stands
        // out however coarse the file times are. An earlier bake must have made the folder.
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& entry : fs::recursive_directory_iterator(root / "out"))
            fs::last_write_time(entry, longAgo);
        EXPECT_TRUE(bake()) << read("log");
        Names written;
        for (const auto& entry : fs::recursive_directory_iterator(root / "out"))
            if (entry.path().extension() == ".png" && entry.last_write_time() > longAgo)
                written.insert(entry.path().lexically_relative(root / "out"));
        return written;
    }

    fs::path root;
};

TEST_F(Baker, IndexesFramesOriginAndBox) {
    // The origin is the viewBox's corner with its signs turned: -10 -6 gives 10|6. The box spans
    // all frames: a rect from -4|-2 to -2|0 and one from 0|0 to 3|5 make -4|-2|3|5. A lone file
    // numbered 02 makes three frames, the first two blank.
    write({{"art/spr_Layers.svg", svg("<rect x='-4' y='-2' width='2' height='2'/>"
                                      "<g id='frame-0'/><g id='frame-1'><rect width='3' height='5'/></g>",
                                      "viewBox='-10 -6 20 12' data-density='2'")},
           {"art/spr_Folder/02-last.svg", svg("", "viewBox='0 0 8 8' data-box='1 2 3 4'")},
           {"art/spr_Clear.svg", svg("")}});
    ASSERT_TRUE(bake()) << read("log");

    EXPECT_EQ(read("out/sprites/index.ini"),
              "[spr_Clear]\nwidth=8\nheight=8\norigin=0|0\nbox=0|0|8|8\nframes=1\ndensity=1\nempty=0\n\n"
              "[spr_Folder]\nwidth=8\nheight=8\norigin=0|0\nbox=1|2|3|4\nframes=3\ndensity=1\nempty=0|1|2\n\n"
              "[spr_Layers]\nwidth=20\nheight=12\norigin=10|6\nbox=-4|-2|3|5\nframes=2\ndensity=2\n\n");
    EXPECT_NE(read("out/sprites/spr_Layers/0.png"), read("out/sprites/spr_Layers/1.png"));
    EXPECT_EQ(read("out/sprites/spr_Folder/1.png"), read("out/sprites/spr_Clear/0.png"));
}

TEST_F(Baker, BorrowedElementsKeepTheirOwnLookDespiteClashingNames) {
    // Lender and borrower both define own, paint and part, one in blue and the other in green.
    // Each element must keep the colour of its own file, while red comes from the common style
    // sheet. plain.svg draws the expected result without borrowing.
    write({{"art/lender.svg", svg("<style>.own { fill: url(#paint) }</style>"
                                  "<linearGradient id='paint'><stop stop-color='#00f'/></linearGradient>"
                                  "<rect id='part' class='own' width='4' height='4'/>"
                                  "<g id='all'><use href='#part'/><rect class='red' x='4' width='4' height='4'/></g>")},
           {"art/icons/borrower.svg", svg("<style>.own { fill: url(#paint) }</style>"
                                          "<linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient>"
                                          "<rect id='part' class='own' y='4' width='4' height='4'/>"
                                          "<use href='lender.svg#all'/>")},
           {"art/icons/plain.svg", svg("<path fill='#00f' d='M0 0h4v4H0'/><path fill='#f00' d='M4 0h4v4H4'/>"
                                       "<path fill='#0f0' d='M0 4h4v4H0'/>")}});
    ASSERT_TRUE(bake()) << read("log");

    ASSERT_FALSE(read("out/icons/plain.png").empty());
    EXPECT_EQ(read("out/icons/borrower.png"), read("out/icons/plain.png"));
}

TEST_F(Baker, CutsOutASkeletonsPicturesAndBlamesTheLineThatNamesAMissingOne) {
    const std::string rig = "size -4 -8 8 8\nart pets/dog.svg\nbone root at 0 0\nslot root = body\n";
    write({{"art/pets/dog.svg", svg("<rect id='body' x='2' y='3' width='4' height='2'/><rect width='8' height='1'/>")},
           {"art/pets/spr_Dog.skeleton", rig},
           {"art/spr_Puppy.skeleton", "extends spr_Dog"}});
    ASSERT_TRUE(bake()) << read("log");
    // The body covers 2|3 to 6|5. A margin of half a unit, one pixel at density 2, makes it 5 by 3
    // starting at 1.5|2.5, hence the origin. The box fits that area rounded outwards: 1|2 to 7|6.
    EXPECT_EQ(read("out/sprites/index.ini"),
              "[pets/dog/body]\nwidth=5\nheight=3\norigin=-1.5|-2.5\nbox=1|2|7|6\nframes=1\ndensity=2\n\n"
              "[spr_Dog]\nwidth=8\nheight=8\norigin=4|8\nbox=-4|-8|4|0\nframes=1\ndensity=1\nskeleton=1\n\n"
              "[spr_Puppy]\nwidth=8\nheight=8\norigin=4|8\nbox=-4|-8|4|0\nframes=1\ndensity=1\nskeleton=1\n\n");

    write({{"art/pets/spr_Dog.skeleton", rig + "pose wag: root = tail"}});
    EXPECT_FALSE(bake());
    EXPECT_NE(read("log").find("spr_Dog.skeleton:5: pets/dog.svg has no id \"tail\""), std::string::npos)
        << read("log");
}

TEST_F(Baker, RebakesOnlyWhatChangedAndRemovesWhatIsGone) {
    write({{"art/lender.svg", svg("<circle id='dot' r='2'/>")},
           {"art/spr_Borrower.svg", svg("<use href='lender.svg#dot'/>")},
           {"art/spr_Folder/0.svg", svg("")},
           {"data/model/items.ini", "[apple]"}});
    ASSERT_TRUE(bake()) << read("log");
    EXPECT_EQ(read("out/model/items.ini"), "[apple]");
    EXPECT_EQ(rebake(), Names{});

    // The lender makes no picture of its own; the one that borrows from it has to be redrawn.
    write({{"art/lender.svg", svg("<circle id='dot' r='3'/>")}});
    EXPECT_EQ(rebake(), Names{"sprites/spr_Borrower/0.png"});

    // Neither picture uses this class, yet a change to the common sheet redraws both.
    write({{"art/style.css", ".red { fill: #e00 }"}});
    EXPECT_EQ(rebake(), (Names{"sprites/spr_Borrower/0.png", "sprites/spr_Folder/0.png"}));

    write({{"art/spr_Folder/1.svg", svg("")}});
    EXPECT_EQ(rebake(), (Names{"sprites/spr_Folder/0.png", "sprites/spr_Folder/1.png"}));

    // A removal writes no picture, so rebake() returns nothing and the leftovers have to be looked
    // for.
    fs::remove(root / "art/spr_Borrower.svg");
    fs::remove(root / "data/model/items.ini");
    EXPECT_EQ(rebake(), Names{});
    EXPECT_FALSE(fs::exists(root / "out/sprites/spr_Borrower"));
    EXPECT_FALSE(fs::exists(root / "out/model/items.ini"));
    EXPECT_EQ(read("out/sprites/index.ini").find("spr_Borrower"), std::string::npos);
}

TEST_F(Baker, SoundsHaveTheirWrittenLengthAndRepeatExactly) {
    // The loop has four quarters at 240, 1 second, and four at 120, 2 seconds, which makes 3. The
    // hiss is as long as its longer layer: 0.2 of noise padded by 0.3 makes 0.5.
    write({{"audio/music/snd_Loop.abc", score("% loop\nCEGc |\nQ:1/4=120\nG2 z2 |")},
           {"audio/snd_Hiss.sox",
            "# Two layers.\nsynth 0.1 pluck C#4\nsynth 0.2 noise pad 0.3 # late\nmix lowpass 900"}});
    ASSERT_TRUE(bake()) << read("log");
    const std::string index = read("out/sounds/index.ini");
    const std::string expected = "[snd_Hiss]\nfile=sounds/snd_Hiss.wav\nseconds=0.5000\n\n"
                                 "[snd_Loop]\nfile=sounds/snd_Loop.wav\nseconds=";
    ASSERT_EQ(index.substr(0, expected.size()), expected);
    EXPECT_NEAR(std::stod(index.substr(expected.size())), 3, 0.001);

    const std::string first = read("out/sounds/snd_Hiss.wav") + read("out/sounds/snd_Loop.wav");
    // Without the old results the sounds have to be made again, and even the noise must come out
    // the same to the byte.
    fs::remove_all(root / "out/sounds");
    ASSERT_TRUE(bake()) << read("log");
    EXPECT_TRUE(read("out/sounds/snd_Hiss.wav") + read("out/sounds/snd_Loop.wav") == first);
}

/// A rig of two arms and a head, and a sleeve that lies 2 to the right of the shoulder.
Files smallWardrobe(const std::string& catalogue) {
    // From the joint at 20|-50 the sleeve begins 2 to the right and 3 up. Doubled, with a pixel of
    // margin, its picture begins 4 - 1 = 3 right and 6 + 1 = 7 up, so the joint lies at -3|7 in
    // it. The mirrored sleeve begins 6 to the left: 12 + 1 gives 13|7.
    return {{"art/spr_PlayerMini.skeleton", "size 0 0 8 8\nbone root at 0 0\nbone head on root at 0 -90\n"
                                            "both bone arm_right on root at 20 -50\nanimation stand 1: root turn 0\n"},
            {"data/skins/skins.ini", "[bones]\nbone_0=a|arm_left\nbone_1=b|arm_right\nbone_2=glowa|head\n"},
            {"art/hero/clothes/style.css", ""},
            {"art/hero/clothes/icon.css", ""},
            {"art/hero/clothes/patterns.svg", svg("")},
            {"art/hero/clothes/head/blank.svg", svg("<g id='head'/>")},
            {"art/hero/clothes/chest/sleeve.svg", svg("<path id='arm_right' class='cloth' d='M22-53h4v9h-4'/>")},
            {"art/hero/clothes/catalogue.ini", catalogue}};
}

TEST_F(Baker, PinsClothesToTheirJointsAndRebakesOnlyTheChangedItem) {
    const std::string others = "[head_blank]\ncut=blank\n[chest_red]\ncut=sleeve\ncolours=#f00\n";
    write(smallWardrobe(others + "[chest_other]\ncut=sleeve\ncolours=#00f"));
    ASSERT_TRUE(bake()) << read("log");

    // At twice the size and with a clear pixel all round; the left sleeve is the right one mirrored.
    EXPECT_EQ(read("out/skins/chest/red/skin.ini"), "[skin]\ndensity=2\nbone_arm_left=0|13|7\nbone_arm_right=0|-3|7\n");
    EXPECT_NE(read("out/skins/chest/red/arm_left.png"), read("out/skins/chest/other/arm_left.png"));
    EXPECT_TRUE(fs::exists(root / "out/skins/head/blank/head.png")) << "it takes a picture to replace a hat";

    // This writes every file anew, but only one colour in the catalogue differs, so a fresh file
    // time alone must not cause a rebake.
    write(smallWardrobe(others + "[chest_other]\ncut=sleeve\ncolours=#0f0"));
    EXPECT_EQ(rebake(), (Names{"skins/chest/other/arm_left.png", "skins/chest/other/arm_right.png",
                               "icons/wardrobe/chest_other.png"}));
}

TEST_F(Baker, NamesEveryBrokenGarment) {
    // One fault to an entry, under an id that the log can be searched for. The text of chest_twice
    // opens the same section a second time. head_invisible has the cut that is accepted for
    // head_blank in the test before.
    const Files broken{
        {"cape_unknown_part", "cut=sleeve"},
        {"chest_no_cut", "colours=#f00"},
        {"chest_unknown_cut", "cut=sleeve ruff"},
        {"chest_unknown_pattern", "cut=sleeve\npattern=paisley"},
        {"chest_bad_colour", "cut=sleeve\ncolours=#f00 reddish"},
        {"chest_misspelt_key", "cut=sleeve\ncolors=#f00"},
        {"chest_twice", "cut=sleeve\n[chest_twice]\ncut=sleeve"},
        {"head_invisible", "cut=blank"},
    };
    std::string catalogue;
    for (const auto& [id, entry] : broken)
        catalogue += '[' + id + "]\n" + entry + '\n';
    write(smallWardrobe(catalogue));
    write({{"data/model/wardrobe/outfits.ini", "[outfit_torn]\npart_legs=legs_lost"}});

    EXPECT_FALSE(bake());
    for (const auto& [id, entry] : broken)
        EXPECT_NE(read("log").find("catalogue.ini: [" + id + ']'), std::string::npos) << id << '\n' << read("log");
    EXPECT_NE(read("log").find("outfits.ini: [outfit_torn] there is no legs_lost"), std::string::npos) << read("log");
}

TEST_F(Baker, NamesEveryBrokenSourceOnEveryRun) {
    // One fault to a file. The two files called spr_Twin would fill the same place in out: the one
    // in b is blamed, and the one in a is still baked. The short bar has three of its four
    // quarters.
    const Files broken{
        {"art/spr_Unclosed.svg", svg("<g>")},
        {"art/spr_NoViewBox.svg", svg("", "")},
        {"art/spr_NoSuchId.svg", svg("<use href='a/spr_Twin.svg#nothing'/>")},
        {"art/spr_NoSuchFile.svg", svg("<use href='nowhere.svg#dot'/>")},
        {"art/spr_NoSuchPaint.svg", svg("<rect fill='url(#nothing)'/>")},
        {"art/spr_Uneven/1.svg", svg("", "viewBox='0 0 9 9'")},
        {"art/b/spr_Twin.svg", svg("")},
        {"audio/snd_ShortBar.abc", score("CDEF | CDE | CDEF |")},
        {"audio/snd_BadEffect.sox", "synth 0.1 sine 440 wobble"},
        {"audio/snd_Silent.sox", "synth 0.1 sine 440 vol 0"},
    };
    write(broken);
    write({{"art/a/spr_Twin.svg", svg("")}, {"art/spr_Uneven/0.svg", svg("")}});

    // The second run shows that a source that failed isn't taken for done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(bake());
        for (const auto& [name, text] : broken) {
            const std::string blamed = name.ends_with("/1.svg") ? "art/spr_Uneven: 1.svg" : name + ":";
            EXPECT_NE(read("log").find("error: " + blamed), std::string::npos) << name << '\n' << read("log");
        }
    }
    EXPECT_TRUE(fs::exists(root / "out/sprites/spr_Twin/0.png"));
}

} // namespace
