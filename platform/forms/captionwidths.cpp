/*
 * Gives each listed column the larger of its requested width and its caption's measured width,
 * compared in twips.
 */
#include "platform/forms/captionwidths.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/forms/gridbase.h"

namespace kv::forms {

void setColWidthsFittingCaptions(GridBase& grid, const std::vector<int>& twips) {
  const QFontMetrics fm = grid.horizontalHeader()->fontMetrics();
  constexpr int kPadding = 14;  // pixels for the section's margins and its divider
  for (int c = 0; c < static_cast<int>(twips.size()); ++c) {
    // Padding is added in pixels before the conversion: a 50-pixel caption asks for 64.
    const int caption = fm.horizontalAdvance(grid.textMatrix(0, c)) + kPadding;
    grid.setColWidth(c, std::max(twips[static_cast<size_t>(c)], GridBase::pixelsToTwips(caption)));
  }
}

}  // namespace kv::forms
