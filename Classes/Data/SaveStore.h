#pragma once

#include "engine/core/Values.h"

/// The three files that keep the player's progress: the save, its backup, and a flag that is up while the save is being
/// read. Each is replaced in one step, so a failed write is logged and leaves the old file whole.
namespace SaveStore {

/// What the save holds. When it is damaged or gone, or the last run died reading it, the backup stands in and the
/// player is told. Never null: a first start gives an empty dictionary.
engine::Dictionary* open();

void write(const engine::Dictionary& values);
void writeBackup(const engine::Dictionary& values);

}  // namespace SaveStore
