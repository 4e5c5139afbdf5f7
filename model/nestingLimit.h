#pragma once

// Deepest nesting of Group and Layout elements that the panel builds; anything deeper is left out,
// since no real description comes near it and widgets nested thousands deep exhaust the stack.
constexpr int maxNestingDepth = 64;
