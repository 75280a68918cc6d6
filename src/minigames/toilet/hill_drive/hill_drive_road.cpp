#include "minigames/toilet/hill_drive/hill_drive_road.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double RoadScale = 2;
constexpr double SceneryDrop = 50; ///< The layers' feet lie this far below the horizon, behind the road.
constexpr double SwayRange = 50;
const double Slant = std::tan(radians(30));

constexpr double DashDepth = -160;
constexpr double RoadDepth = -150;

} // namespace

HillDriveView HillDriveView::measure() {
    const Sprite road("spr_HillDriveBackground");
    const Sprite dash("spr_HillDriveRoadLine");
    return {viewWidth(),
            viewHeight(),
            road.width(),
            road.height(),
            dash.width(),
            dash.height(),
            Sprite("spr_HillDriveEnemyCar").height()};
}

void HillDriveBackground::onCreate() {
    setSprite("spr_HillDriveBackground");
    depth = RoadDepth;
    scale = uniform(RoadScale);
}

void HillDriveBackground::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    canvas.draw(sprite(), position(), {.scale = {-RoadScale, RoadScale}});
}

HillDriveRoadLine::HillDriveRoadLine(Place place, const HillDriveView& view, const double& shift)
    : place(place), viewVisibleEdge(view.horizon()), groundDepth(view.ground()), ground(view.groundArea()),
      steeringShift(shift) {}

void HillDriveRoadLine::onCreate() {
    setSprite("spr_HillDriveRoadLine");
    depth = DashDepth;
    roadLineWidth = sprite().width() / 2;
    roadLineHeight = sprite().height();
}

engine::Quad HillDriveRoadLine::projected() const {
    const double k = (y - viewVisibleEdge) / (groundDepth + roadLineHeightIncMax);
    const double hInc = roadLineHeightIncMax * k;
    const double wInc = roadLineWidthIncMax * k;
    const double left = x - steeringShift - roadLineWidth;
    const double right = x - steeringShift + roadLineWidth;
    const double length = roadLineHeight + hInc;
    const double slant = place == Middle ? 0 : (place == Left ? -1 : 1) * std::tan(radians(roadLineScew)) * length;
    const double bottom = y + length;
    return {{{left - wInc, y},
             {right + wInc, y},
             {right + wInc / 1.2 + 10 + slant, bottom},
             {left - wInc / 1.2 - 10 + slant, bottom}}};
}

void HillDriveRoadLine::onDraw(Canvas& canvas) {
    canvas.clipped(ground, [&] { canvas.drawOnQuad(sprite(), projected()); });
}

HillDriveRoad::HillDriveRoad(const HillDriveView& view)
    : view(view), view3PosY(view.horizon()), backgroundBeginX(view.W / 2), roadLineLeftX(view.W / 2 - 70),
      roadLineRightX(view.W / 2 + 70), roadLineOffsetY(view.horizon() - view.Dh),
      streetLightBeginY(view.waitingLine(view.Ch)) {}

void HillDriveRoad::createScenery() {
    const Vec2 layerFoot = {view.W / 2, view.horizon() + SceneryDrop};
    backgroundIns = create<HillDriveBackground>({backgroundBeginX, view.H});
    hill1 = create<HillDriveHill3>(layerFoot);
    hill2 = create<HillDriveHill2>(layerFoot);
    blocks = create<HillDriveBlocks>(layerFoot);
    blue = create<HillDriveBlue>(layerFoot);
    clouds = create<HillDriveClouds>({}, S);
}

void HillDriveRoad::createLamps() {
    streetLightRight = create<HillDriveRightStreetLights>({view.W / 2 + streetLightOffsetX, streetLightBeginY + 100});
    streetLightLeft = create<HillDriveLeftStreetLights>({view.W / 2 - streetLightOffsetX, streetLightBeginY});
}

void HillDriveRoad::createDashes() {
    startRow(0);
    showDashes(false);
}

void HillDriveRoad::slide(double step) {
    const double next = backgroundIns->x + step;
    if (next < view.leftmostRoad() || next > view.rightmostRoad())
        return;
    backgroundIns->x = next;
    S = view.W / 2 - next;
}

void HillDriveRoad::startRow(int row) {
    for (const auto& dash : RoadLines[row])
        if (dash)
            dash->destroy();
    const double left[] = {roadLineLeftX, view.W / 2, roadLineRightX};
    for (const auto place : {HillDriveRoadLine::Left, HillDriveRoadLine::Middle, HillDriveRoadLine::Right})
        RoadLines[row][place] = create<HillDriveRoadLine>({left[place], roadLineOffsetY}, place, view, S);
    roadLineObjCurrentCounter = row;
}

std::vector<int> HillDriveRoad::rowsInUse() const {
    std::vector<int> rows;
    for (int i = 0; i < roadLineObjLenght; ++i)
        rows.push_back((roadLineObjCurrentCounter - i + RowsInRing) % RowsInRing);
    return rows;
}

void HillDriveRoad::moveDashes() {
    for (const int row : rowsInUse()) {
        for (const auto& dash : RoadLines[row]) {
            if (!dash)
                continue;
            dash->velocity.y += roadLineSpdInc;
            const double outward = dash->place == HillDriveRoadLine::Middle ? 0 : Slant * dash->velocity.y;
            dash->velocity.x = dash->place == HillDriveRoadLine::Left ? -outward : outward;
            if (dash->y > view.H)
                dash->destroy();
        }
    }
    const auto& middle = RoadLines[roadLineObjCurrentCounter][HillDriveRoadLine::Middle];
    if (middle && middle->y >= roadLineOffsetY + view.Dh + roadLineSpaceY) {
        startRow(roadLineObjCurrentCounter == roadLinesMax ? 0 : roadLineObjCurrentCounter + 1);
        roadLineObjLenght = std::min(roadLineObjLenght + 1, RowsInRing);
    }
}

void HillDriveRoad::showDashes(bool shown) {
    for (const Row& row : RoadLines)
        for (const auto& dash : row)
            if (dash)
                dash->visible = shown;
}

void HillDriveRoad::approachSide(bool isRight) {
    Handle<HillDriveStreetLight>& leader = isRight ? streetLightRight : streetLightLeft;
    bool& isVisible = isRight ? isRightLightVisible : isLeftLightVisible;
    const HillDriveApproach rule = {.baseScale = isRight ? 0.1 : 0.2,
                                    .leadHeading = isRight ? 270.0 + 30 + 15 : 270.0 - 30 - 15,
                                    .riseSpeed = enemyCarVSpd,
                                    .leadSpeed = enemyCarSpd,
                                    .leadDistance = streetLightSpaceY};
    std::vector<HillDriveStreetLight*> lamps;
    for (HillDriveStreetLight& lamp : all<HillDriveStreetLight>())
        if (lamp.isRight == isRight)
            lamps.push_back(&lamp);
    for (HillDriveStreetLight* lamp : lamps) {
        if (HillDriveApproachStep(*lamp, leader.get(), isVisible, rule, view, S)) {
            const double startX = view.W / 2 + (isRight ? 1 : -1) * streetLightOffsetX;
            const double startY = streetLightBeginY + (isRight ? 100 : 0);
            if (isRight)
                leader = create<HillDriveRightStreetLights>({startX, startY});
            else
                leader = create<HillDriveLeftStreetLights>({startX, startY});
        }
        if (lamp->y > view.H)
            lamp->destroy();
    }
}

void HillDriveRoad::moveLampsAndScenery() {
    approachSide(false);
    approachSide(true);

    const double centre = view.W / 2;
    const auto sway = [&](HillDriveLayer* layer) {
        if (layer)
            layer->drift(centre - SwayRange, centre + SwayRange, centre, S);
    };
    sway(blocks.get());
    sway(hill2.get());
    sway(hill1.get());
}

} // namespace tobrik
