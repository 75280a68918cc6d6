/*
 * Finds the room of the next task and sets the guide flag of the need buttons, the room action
 * buttons and the hand. Each flag is written on every call, whether on or off, so a hint from an
 * earlier call goes out by itself.
 */
#include "home/tutorial/guide.h"

#include "core/game_data.h"
#include "core/user_data.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_room_action.h"
#include "home/items/inv_drag_sprite.h"
#include "home/items/inv_grid.h"
#include "home/tutorial/guide_hand.h"

namespace tobrik {

namespace {

/// The room in which the next task is done.
std::optional<Need> taskRoom() {
    // The order of the tests is the order of the tasks: a game still due comes before food, and
    // food before ageAdvance.
    if (userData->isAdult() || gameData->isGridVisible)
        return std::nullopt;
    if (userData->ageAdvReq.game > 0)
        return Need::Toilet;
    if (userData->ageAdvReq.food > 0)
        return Need::Food;
    if (userData->ageAdvance)
        return Need::Energy;
    return std::nullopt;
}

} // namespace

void PointOutNextTask() {
    const std::optional<Need> room = taskRoom();
    // Without a task the room is empty and equals no real one, so isThere is false, no button
    // matches and every guide is switched off.
    const bool isThere = room == userData->roomActive;
    const bool isFeeding = isThere && room == Need::Food && exists<InvGrid>();

    for (BtnNeed& button : all<BtnNeed>())
        button.SetGuide(!isThere && room == button.needID);
    for (BtnRoomAction& button : all<BtnRoomAction>())
        button.SetGuide(isThere && !isFeeding);

    const bool wantsHand = isFeeding && userData->playerState == AgeStage::Baby;
    // No hand is made while an item is held, since it would end its path in its first step.
    if (wantsHand && !exists<GuideHand>() && !IsItemInHand())
        create<GuideHand>();
    // A new hand starts disabled and invisible, so it needs its flag before its first onStep(),
    // which would otherwise destroy it.
    for (GuideHand& hand : all<GuideHand>())
        hand.SetGuide(wantsHand);
}

} // namespace tobrik
