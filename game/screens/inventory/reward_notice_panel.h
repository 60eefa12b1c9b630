#pragma once
// Announces one granted thing: its icon by name and its amount, then calls back at once.
#include "game/ui/notice_panel_base.h"

class RewardNoticePanel : public NoticePanelBase {};
