#pragma once
// How far authored numbers may go. Each bound is far beyond what any level needs, and small
// enough that sums of prices, balances and multiplied payouts stay well inside an int; the loader
// refuses anything outside, naming the file, the field and the range.
namespace Hatchvale::AssetBounds {

// Of anything paid for: a land, an egg, an upgrade, an exchange, a skin.
inline constexpr int MAX_PRICE = 1'000'000;
// What one full harvest pays before multipliers.
inline constexpr int MAX_PAYOUT = 1'000'000;
// Hits that one full harvest takes; each hit is a swing of the player's.
inline constexpr int MAX_HITS = 100;
// Any authored duration or period, in seconds: an hour.
inline constexpr float MAX_SECONDS = 3600;
// The shortest period of an idle income: faster than a few frames it would only pay once a frame.
inline constexpr float MIN_PERIOD = 0.1f;

}  // namespace Hatchvale::AssetBounds
