/*
 * Turns a game in progress into one line of text and back. EncodeRun joins the version, score,
 * tilts, board code and one field for each tray slot with '|'. DecodeRun splits at the same mark
 * and passes each piece down through DecodePiece, DecodeShape and DecodeCell. A failed check at
 * one of these levels comes back up as nullopt, so the caller gets a whole run or none.
 */
#include "play/run_code.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/strings.h"

namespace korvane {
namespace {

constexpr std::string_view Version = "1";
// Version, score, tilts and board are fields 0 to 3, so the piece of slot 2 is field 6.
constexpr int FieldsBeforeTray = 4;
constexpr int MaxOffset = 4;
constexpr std::size_t MaxCells = 9;

// Both bounds are allowed values. Text that holds no number gives nullopt, just like a number out
// of range.
std::optional<int> ParseBetween(std::string_view text, int low, int high) {
  const auto number = ParseInt(text);
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

// An armored piece of color 5 with cells (0,0) and (1,0) becomes "5/1/0.0_1.0". The "d" prints the
// flag as a digit, which DecodePiece compares with "1"; without it fmt would write "true".
std::string EncodePiece(const Piece& piece) {
  std::vector<std::string> cells;
  for (const GridPos cell : piece.shape) cells.push_back(fmt::format("{}.{}", cell.x, cell.y));
  return fmt::format("{}/{:d}/{}", piece.color, piece.armored, fmt::join(cells, "_"));
}

std::optional<GridPos> DecodeCell(std::string_view text) {
  const auto parts = Split(text, '.');
  if (parts.size() < 2) return std::nullopt;
  const auto x = ParseBetween(parts[0], 0, MaxOffset);
  const auto y = ParseBetween(parts[1], 0, MaxOffset);
  if (!x || !y) return std::nullopt;
  return GridPos{*x, *y};
}

std::optional<Shape> DecodeShape(std::string_view text) {
  Shape shape;
  for (const std::string_view part : Split(text, '_')) {
    const auto cell = DecodeCell(part);
    // The size is tested before the push, so nine cells pass and a tenth fails. A cell listed
    // twice fails too.
    if (!cell || shape.size() == MaxCells || std::ranges::count(shape, *cell) > 0) return std::nullopt;
    shape.push_back(*cell);
  }
  return shape;
}

std::optional<Piece> DecodePiece(std::string_view text, int slot) {
  const auto parts = Split(text, '/');
  if (parts.size() != 3) return std::nullopt;
  const auto color = ParseBetween(parts[0], 1, MaxColors);
  auto shape = DecodeShape(parts[2]);
  if (!color || !shape) return std::nullopt;
  return Piece{.shape = std::move(*shape), .color = *color, .armored = parts[1] == "1", .slot = slot};
}

}  // namespace

std::string EncodeRun(int score, int tilts, const Board& board, const TrayPieces& tray) {
  std::string code = fmt::format("{}|{}|{}|{}", Version, score, tilts, board.Encode());
  // An empty slot still writes its mark, which keeps the field count fixed and the later pieces in
  // their own slots.
  for (const auto& piece : tray) code += "|" + (piece ? EncodePiece(*piece) : "");
  return code;
}

std::optional<DecodedRun> DecodeRun(std::string_view code) {
  const auto fields = Split(code, '|');
  if (fields.size() != FieldsBeforeTray + TraySlots || fields[0] != Version) return std::nullopt;
  const auto score = ParseBetween(fields[1], 0, std::numeric_limits<int>::max());
  const auto tilts = ParseBetween(fields[2], 0, MaxTilts);
  if (!score || !tilts) return std::nullopt;

  DecodedRun run;
  run.score = *score;
  run.tilts = *tilts;
  if (!run.board.Decode(fields[3], MaxColors)) return std::nullopt;
  for (int slot = 0; slot < TraySlots; ++slot) {
    const std::string_view field = fields[FieldsBeforeTray + slot];
    // An empty field is an empty slot and is fine; a field that holds text but does not decode
    // rejects the whole run.
    if (field.empty()) continue;
    run.tray[slot] = DecodePiece(field, slot);
    if (!run.tray[slot]) return std::nullopt;
  }
  return run;
}

}  // namespace korvane
