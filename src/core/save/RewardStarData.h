#pragma once

#include <vector>

namespace ink {

/// One cell of a chapter's star track.
struct RewardStarNote {
  int noteId = 0;
  int IdMap = 0;
  /// The chapter has enough stars.
  bool isUnlock = false;
  /// The free reward is taken.
  bool isclaim = false;
  /// The premium reward is taken.
  bool isCollect = false;
  bool isLastTrans = false;

  void Fields(auto& field) {
    field("noteId", noteId);
    field("IdMap", IdMap);
    field("isUnlock", isUnlock);
    field("isclaim", isclaim);
    field("isCollect", isCollect);
    field("isLastTrans", isLastTrans);
  }
};

/// The star track of one chapter.
struct RewardStarData {
  int IdMap = 0;
  /// The premium track is owned.
  bool isUnlockEspen = false;
  std::vector<RewardStarNote> lstCell;

  void Fields(auto& field) {
    field("IdMap", IdMap);
    field("isUnlockEspen", isUnlockEspen);
    field("lstCell", lstCell);
  }
};

}  // namespace ink
