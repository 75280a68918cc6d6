#pragma once

#include "core/game_data.h"
#include "core/loading_card.h"

namespace tobrik {

/// Shows a card while a bar fills, then leads to `GameData::loadRoom`: by itself after the intro, on a tap before a
/// game.
class LoadingRoomController : public Instance {
public:
    bool loaded = false;

private:
    enum Timer { FadeInOver, StartLeaving, SwitchRoom, Progress };

    void onCreate() override;
    void onTimer(int slot) override;
    void onGlobalPress() override { proceed(); }
    void onKeyPress(Key key) override;
    void onDraw(Canvas& canvas) override { card->draw(canvas, loadCur); }

    void advanceBar();
    void proceed();

    LoadingCardKind loadBg = LoadingCardKind::Intro;
    RoomId loadRoom = rm_Game;
    double loadCur = 0;
    double loadSpeed = 0;
    std::unique_ptr<LoadingCard> card;
};

/// Goes to the loading room, whose bar takes `loadTime` seconds and which then leads to `room`.
void SwitchThroughLoading(RoomId room, LoadingCardKind card, double loadTime = 1);

} // namespace tobrik
