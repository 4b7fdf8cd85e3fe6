#pragma once

/// How a battle ended.
enum class GameEndType { None, Cleared, Died, TimeUp };
