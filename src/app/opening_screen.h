// The opening screen of the main window: the news data behind its pages and
// the painting of its current page.
#pragma once

namespace app {

class QVMAINMENU;

// Rebuilds the news data behind the opening screen's pages (unless a game is
// in progress) and refills the season list.
void SetNews(QVMAINMENU& window);
// Repaints the opening screen's current page; nothing while ReportFlagA is 1
// or a game is in progress. Hides the splash montage a second after.
void PaintNews(QVMAINMENU& window);

}  // namespace app
