#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the rest of the game asks of the panels. One panel is open at a time; one more can wait in the reopen queue of
// `GameData`, which is served only in the home room.
namespace tobrik {

class GridController;

/// Of every panel and its shade. Its controls are a little nearer.
inline constexpr double PanelDepth = -5000;
/// Stands for the level-up panel, which no layout file describes.
inline constexpr std::string_view LevelUpLayout = "lo_levelup";

/// Reads every layout. Opening a panel reads no file.
void LayoutInit();
/// The place in the list of the first layout with that name. The default layout is not in the list.
std::optional<int> LayoutSeek(std::string_view name);

/// Opens a panel at once, so only call it when none is open. An unknown name gets the default layout. Null for the
/// level-up panel, and when there are no layouts.
GridController* SpawnGrid(std::string_view name);
/// Queues a panel, with a shop page and its scroll position, and serves the queue.
void SpawnGridPage(std::string_view name, std::string_view page = "", double position = 0);
/// Whether a panel is queued and this is the room in which it opens.
bool IsPanelQueued();
/// In the home room, opens the queued panel: at once, or after a silent close of the one that is open.
void ReopenPreviousGrid();

/// Null if none is open.
GridController* OpenPanel();
bool IsPanelFading();
/// These start the open panel's fade. A silent one fades only the controls, and keeps the shade and the picture.
void ShowPanel(bool silent);
void ClosePanel(bool silent);

/// Whether the help overlay is over the room. It answers the back key itself.
bool IsHelpOverlayOpen();

} // namespace tobrik
