/*
 * Checks how layout files become panels: reading and inheritance first, then the placing of
 * elements, then the layouts that ship with the game on displays of different shapes. The reading
 * tests write small files with deliberate gaps, unknown names and empty values before the game
 * starts, and look at the rows that result. The placing tests open a panel and compare the bounds
 * of its elements with the panel's own edges. The last one lengthens a panel row by row to see how
 * a picture gives way.
 */
#include "core/mini_data.h"
#include "support/panels.h"
#include "ui/grid_page.h"
#include "ui/text_ui.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

class LayoutTest : public GameTest {
protected:
    // The layouts are imported as the game starts, so the file has to be written first.
    void startWith(std::string_view layouts) {
        game.writeData("panels/layouts.ini", layouts);
        game.startAsAdult();
    }
};

// Puts the rows into one string, each closed by a slash, so that one comparison covers texts,
// order and row breaks. Rows of a and b, then c, give ab/c/.
std::string textsOf(const std::vector<LayoutRow>& rows) {
    std::string texts;
    for (const LayoutRow& row : rows) {
        for (const LayoutCell& cell : row)
            texts += cell.text;
        texts += '/';
    }
    return texts;
}

TEST_F(LayoutTest, LayoutsInheritSettingsButNoElementsAndEndAtTheFirstGap) {
    // There is no layout_2, so reading stops after two layouts and lo_lost is never seen. The
    // first has no name of its own and is called lo_default0 after its number.
    startWith(R"([default]
xPadding=7
shadowColor=#102030
cornerNW=spr_IconPrice
top_0_0=TextUI
[layout_0]
rowLimit=2
cornerNW=spr_NoSuchPicture
[layout_1]
layoutName=lo_default0
[layout_3]
layoutName=lo_lost)");

    EXPECT_TRUE(game.logged("imported 2 layouts"));
    // Two layouts end up with this name, and the search returns the first.
    EXPECT_EQ(LayoutSeek("lo_default0"), 0);
    EXPECT_FALSE(LayoutSeek("lo_lost"));
    EXPECT_FALSE(LayoutSeek("lo_default-1"));
    // An unknown name gives the default layout. It is unnamed here too and gets -1 as its number,
    // but it isn't in the list that LayoutSeek searches.
    EXPECT_EQ(FindLayout("lo_lost")->name, "lo_default-1");

    const Layout& layout = *FindLayout("lo_default0");
    EXPECT_EQ(layout.rowLimit, 2);
    EXPECT_EQ(layout.xPadding, 7);
    EXPECT_EQ(layout.shadowColor, rgb(0x102030));
    // A picture that doesn't exist leaves the inherited one in place.
    EXPECT_EQ(layout.cornerNW, Sprite("spr_IconPrice"));
    EXPECT_TRUE(layout.mapItems[Group::Top].empty());
}

TEST_F(LayoutTest, CellsEndAtTheFirstGapAndNestedGridsAreSplicedIn) {
    // An empty entry doesn't end this list, so pair is still found behind it. In the panel's own
    // file item_2 has no element, which ends the items there. Each text that must not turn up is a
    // dash.
    game.writeData("panels/gridpanels.ini", "[list]\ngridpanel_0=\ngridpanel_1=pair");
    game.writeData("panels/gridpanels/pair.ini", "[item_0]\nelement=TextUI\nelement_text=x\n"
                                                 "[item_1]\nelement=TextUI\nelement_text=y\n"
                                                 "[item_2]\nelement_text=-\n[item_3]\nelement=TextUI\nelement_text=-");
    startWith(R"([default]
top_0_0=TextUI
top_0_0_text=a
top_0_2=TextUI
top_0_2_text=-
top_2_0=TextUI
mid_0_0=GridUI
mid_0_1=GridUI
mid_0_1_grid=pair
mid_0_1_text=-
mid_0_2=GridUI
mid_0_2_grid=unlisted
mid_0_3=TextUI
mid_0_3_text=z)");

    // Cell 1 of row 0 is missing, so cell 2 isn't read, and row 1 is missing, so row 2 isn't
    // either.
    EXPECT_EQ(textsOf(layoutData->defaultLayout->mapItems[Group::Top]), "a/");
    // The first grid names no panel and the third an unlisted one, and both add nothing without
    // ending the row. The second is replaced by the two items of pair, its own text dropped, and z
    // follows them.
    EXPECT_EQ(textsOf(layoutData->defaultLayout->mapItems[Group::Mid]), "xyz/");
    EXPECT_TRUE(game.logged("Invalid nested grid record in layouts.ini"));
}

TEST_F(LayoutTest, RowsWrapKeepEmptySlotsAndTheBottomGroupIsAnchored) {
    startWith(R"([default]
xPadding=20
yPadding=10
rowLimit=3
mid_0_0=ButtonUI
mid_0_0_id=BtnUISound
mid_0_1=NoSuchClass
mid_0_2=ButtonUI
mid_0_2_id=BtnUIPrivacyPolicy
mid_0_3=ButtonUI
mid_0_3_id=BtnUIMusic
mid_0_3_style=24|#FF0000|#FFFFFF
bot_0_0=TextUI
bot_0_0_text=plain#words
bot_0_0_style=24|#FF0000)");
    const GridController& panel = openPanel(game, "any");

    const ItemUI& tall = element("BtnUISound");
    const ItemUI& small = element("BtnUIPrivacyPolicy");
    // Slots are 184 apart with the middle one at 360, so the first is at 176 and the third at 544.
    // The unknown class creates nothing, yet keeps the middle slot empty.
    EXPECT_EQ(tall.position(), Vec2(176, panel.top() + 70));
    // A lower element is centred on the height of its row: 60 high beside one of 100, it starts 20
    // further down.
    EXPECT_EQ(small.position(), Vec2(544, tall.y + (tall.height() - small.height()) / 2));
    // The fourth cell exceeds the row limit of three and wraps. Alone in its row, it stands in the
    // middle, one yPadding below the tallest element above.
    EXPECT_EQ(element("BtnUIMusic").position(), Vec2(360, tall.y + tall.height() + 10));

    EXPECT_EQ(element("BtnUIMusic").style, (TextStyle{24, engine::Red, engine::White}));
    const TextUI& text = *first<TextUI>();
    EXPECT_EQ(text.style, gameData->defaultStyle) << "a style without its outline is ignored";
    EXPECT_EQ(text.text, "plain#words");
    // The bottom group is measured from the panel's lower edge: its last row ends one yPadding of
    // 10 above a line that lies 50 inside the panel.
    EXPECT_DOUBLE_EQ(text.y + text.itemHeight() + 10, panel.top() + panel.height() - 50);
    EXPECT_FALSE(panel.swipeGrid);
}

TEST_F(LayoutTest, WithoutLayoutsNoPanelIsLeftInTheWay) {
    game.removeData("panels/layouts.ini");
    game.startAsAdult();
    EXPECT_TRUE(game.logged("LayoutInit: failed to load default layout"));

    // The request has to be dropped altogether, because a panel or a queued name left behind would
    // keep the player from the room.
    SpawnGridPage("lo_grid_bench", "page_alko2");
    EXPECT_TRUE(game.logged("LayoutLoad: ERROR layout list seems empty"));
    EXPECT_EQ(panelName(), "none");
    EXPECT_EQ(gameData->previousGridId, "");

    SpawnGrid("");
    game.step(2);
    EXPECT_FALSE(gameData->isGridVisible);
}

TEST_F(LayoutTest, AGridPageListsItsModelsOrSaysWhyNot) {
    // An empty model is passed over, but a missing number ends the list: element_1 is skipped, b
    // is taken, and c is never reached because element_3 doesn't exist.
    game.writeData("good.ini", "[grid]\nelement_index=TextUI\nelement_id=Card\n"
                               "element_0=a\nelement_1=\nelement_2=b\nelement_4=c");
    // There is a model, but no class to show it with, so the page counts as empty.
    game.writeData("classless.ini", "[grid]\nelement_index=Nothing\nelement_0=a");
    game.startAsAdult();

    const std::optional<GridPage> page = ReadGridPage(engine::dataPath("good.ini"), "Shop");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->models, (std::vector<std::string>{"a", "b"}));
    // The new element also takes the id given in the file, by which it is found below.
    EXPECT_EQ(page->createElement({}).className(), "TextUI");
    EXPECT_TRUE(findElement("Card"));

    EXPECT_FALSE(ReadGridPage(engine::dataPath("classless.ini"), "Shop"));
    EXPECT_TRUE(game.logged("Shop:: Grid is empty!"));
    EXPECT_FALSE(ReadGridPage(engine::dataPath("absent.ini"), "Shop"));
    EXPECT_TRUE(game.logged("Shop:: absent.ini no such file"));
}

TEST(ShippedLayoutsTest, EveryElementLiesWithinItsPanelOnShortAndTallDisplays) {
    for (const Vec2 display : {Vec2(432, 768), Vec2(1080, 2400), Vec2(768, 1024)}) {
        Game game({.displaySize = display});
        game.startAsAdult();
        for (const Layout& layout : layoutData->listLayout) {
            GridController& panel = openPanel(game, layout.name);
            for (const ItemUI& item : all<ItemUI>()) {
                const Rect box = item.bounds();
                // A text's picture is only the width at which it wraps.
                if (!dynamic_cast<const TextUI*>(&item)) {
                    EXPECT_GE(box.left, panel.left() + 20) << layout.name << ' ' << item.identity();
                    EXPECT_LE(box.right, panel.left() + panel.width() - 20) << layout.name << ' ' << item.identity();
                }
                // Elements that scroll may reach below the panel's content, and fixed ones may
                // not.
                EXPECT_TRUE(item.swipe || box.bottom <= panel.contentBottom()) << layout.name << item.identity();
            }
            EXPECT_FALSE(game.shows("undefined")) << layout.name;
            panel.closeNow();
        }
    }
}

TEST(ShippedLayoutsTest, OnAShortDisplayTheEndPanelGivesUpItsPictureToShowEveryRowWithoutOverlap) {
    // What counts is the shape and not the size: 432 by 768 is 1.78 times as high as wide, 768 by
    // 1024 only 1.33 times, so the display with more pixels is the one that loses the picture.
    for (const auto& [display, hasPicture] : {std::pair{Vec2(432, 768), true}, std::pair{Vec2(768, 1024), false}}) {
        Game game({.displaySize = display});
        game.startAsAdult();
        miniData->isNewRecord = true;
        GridController& panel = openPanel(game, "lo_mini_end");
        EXPECT_EQ(findElement("PicFinish") != nullptr, hasPicture) << display.y;
        // The content ends above the limit, so nothing has to scroll.
        EXPECT_LE(panel.marginBot, panel.botPosY) << display.y;

        std::vector<const ItemUI*> elements;
        for (const ItemUI& element : all<ItemUI>())
            elements.push_back(&element);
        // Starting the inner loop one further on compares each pair once and no element with
        // itself. Four elements make six pairs.
        for (std::size_t one = 0; one < elements.size(); ++one)
            for (std::size_t other = one + 1; other < elements.size(); ++other)
                EXPECT_FALSE(elements[one]->bounds().overlaps(elements[other]->bounds()))
                    << elements[one]->identity() << ' ' << elements[other]->identity();
        // The shop's picture keeps the corner of the room's button, which stands in front of it, clear.
        panel.closeNow();
        openPanel(game, "lo_grid_fridge");
        EXPECT_TRUE(findElement("PicShopping")) << display.y;
    }
}

// A picture over more and more rows of text: first it fits, then it shrinks, then it goes, and then the rows scroll.
TEST(ShortPanelTest, APictureShrinksToMakeRoomForTheRowsAndGoesWhenThatIsNotEnough) {
    constexpr int MostRows = 30;
    std::string layouts = "[default]\nlayoutName=lo_default\n";
    // Layout numbers start at 0 and must have no gap, or the import would end there, so lo_rows_1
    // is layout_0. The picture takes row 0 and the texts follow from row 1.
    for (int rows = 1; rows <= MostRows; ++rows) {
        layouts += fmt::format("[layout_{}]\nlayoutName=lo_rows_{}\nmid_0_0=SeparatorUI\nmid_0_0_id=PicFinish\n",
                               rows - 1, rows);
        for (int row = 1; row <= rows; ++row)
            layouts += fmt::format("mid_{0}_0=TextUI\nmid_{0}_0_text=Row {0}\n", row);
    }
    Game game({.displaySize = {768, 1024}});
    game.writeData("panels/layouts.ini", layouts);
    game.startAsAdult();

    // One flag for each stage. All four must be set by the end, so the largest number of rows has
    // to be high enough for the list to scroll. Once the picture is gone, whether the rows fit
    // decides between the last two.
    bool fitted = false, shrunk = false, left = false, scrolled = false;
    for (int rows = 1; rows <= MostRows; ++rows) {
        GridController& panel = openPanel(game, fmt::format("lo_rows_{}", rows));
        const ItemUI* picture = findElement("PicFinish");
        const bool fits = panel.marginBot <= panel.botPosY;
        if (picture && picture->scale.y == 1) {
            fitted = true;
            EXPECT_TRUE(fits) << rows;
        } else if (picture) {
            shrunk = true;
            // It never shrinks below 0.6 of its height, and it gives up no more than needed: the
            // content then ends exactly at the limit.
            EXPECT_GE(picture->scale.y, 0.6) << rows;
            EXPECT_NEAR(panel.marginBot, panel.botPosY, 1e-6) << rows;
            for (const TextUI& row : all<TextUI>())
                EXPECT_GE(row.bounds().top, picture->bounds().bottom) << rows;
        } else {
            (fits ? left : scrolled) = true;
        }
        panel.closeNow();
        game.step();
    }
    EXPECT_TRUE(fitted && shrunk && left && scrolled);
}

} // namespace
} // namespace tobrik
