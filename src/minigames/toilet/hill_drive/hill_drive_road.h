#pragma once

#include "core/prelude.h"
#include "minigames/toilet/hill_drive/hill_drive_approach.h"
#include "minigames/toilet/hill_drive/hill_drive_scenery.h"

#include <algorithm>
#include <array>

// The road of the hill drive: a flat road picture in a simple perspective and lane dashes that fall from the horizon,
// with the state that brings the lamps over the crest and sways the scenery. Steering never moves the hero's car: it
// slides the road picture, and everything but the sky band is drawn shifted with it.
namespace tobrik {

/// The measures that the road is laid out by, from the view and the pictures.
struct HillDriveView {
    double W = 0, H = 0;   ///< The view.
    double Bw = 0, Bh = 0; ///< The road picture, one half of the road, shown twice as large.
    double Dw = 0, Dh = 0; ///< The dash.
    double Ch = 0;         ///< The first enemy car.

    static HillDriveView measure();

    /// The top edge of the road picture.
    double horizon() const { return H - 2 * Bh; }
    /// From the horizon to the hero's car at the bottom; never 0, which everything is scaled by.
    double ground() const { return std::max(2 * Bh, 1.0); }
    /// Where lamps and cars wait, hidden behind the road, before they come over the crest.
    double waitingLine(double Ch) const { return horizon() + Ch + 20; }
    /// How far the road picture may go either way and still cover the screen.
    double leftmostRoad() const { return W - 2 * Bw; }
    double rightmostRoad() const { return 2 * Bw; }
    Rect groundArea() const { return {0, horizon(), W, H}; }
};

/// The left half of the road, drawn once more mirrored. Its x is where the two halves meet.
class HillDriveBackground : public Instance {
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

/// One lane dash. The platform moves it by its speed; it is drawn stretched in perspective.
class HillDriveRoadLine : public Instance {
public:
    enum Place { Left, Middle, Right };

    HillDriveRoadLine(Place place, const HillDriveView& view, const double& shift);

    /// Its corners on the screen: top left, top right, bottom right, bottom left.
    engine::Quad projected() const;

    Place place;
    double roadLineWidth = 0;
    double roadLineHeight = 0;
    double roadLineScew = 30;
    double viewVisibleEdge = 0;
    double roadLineHeightIncMax = 500;
    double roadLineWidthIncMax = 40;

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;

    double groundDepth = 0;
    Rect ground;
    const double& steeringShift;
};

/// The road state that the game's controller holds, and the rules that move the road.
class HillDriveRoad {
public:
    static constexpr int RowsInRing = 5;
    using Row = std::array<Handle<HillDriveRoadLine>, 3>;

    HillDriveView view;
    double view3PosY = 0;
    double backgroundBeginX = 0;
    double roadLineSpdInc = 0.1;
    double roadLineLeftX = 0, roadLineRightX = 0;
    double roadLineOffsetY = 0;
    double roadLineSkew = 30;
    double roadLineSpaceY = 40;
    int roadLinesMax = RowsInRing - 1;
    std::array<Row, RowsInRing> RoadLines;
    int roadLineObjCurrentCounter = 0;
    int roadLineObjLenght = 1;
    double enemyCarVSpd = 3;
    double enemyCarSpd = 3;
    double streetLightOffsetX = 135;
    double streetLightBeginY = 0;
    double streetLightSpaceY = 95;
    Handle<HillDriveStreetLight> streetLightLeft, streetLightRight;
    bool isLeftLightVisible = false, isRightLightVisible = false;
    Handle<HillDriveBackground> backgroundIns;
    Handle<HillDriveHill3> hill1;
    Handle<HillDriveHill2> hill2;
    Handle<HillDriveBlocks> blocks;
    Handle<HillDriveBlue> blue;
    Handle<HillDriveClouds> clouds;

    /// The road picture's x from the middle: 0 at the start, more when the road has slid left.
    double shift() const { return S; }

    /// Sets the state for a view of these measures.
    explicit HillDriveRoad(const HillDriveView& view);
    /// The road picture and the scenery, back to front.
    void createScenery();
    /// The first lamp of each side. They stand at their start points until the game runs.
    void createLamps();
    /// The first row of dashes, hidden until the game runs.
    void createDashes();

    /// Slides the road picture that far (to the right when above 0), if it still covers the screen afterwards.
    void slide(double step);

    /// One frame of the running game: the dashes fall and a new row may start.
    void moveDashes();
    /// The lamps of both sides come closer, and the scenery sways.
    void moveLampsAndScenery();
    /// Shows or hides every dash.
    void showDashes(bool shown);

    /// Rows of the ring in use, newest first.
    std::vector<int> rowsInUse() const;

private:
    void startRow(int row);
    void approachSide(bool isRight);

    double S = 0;
};

} // namespace tobrik
