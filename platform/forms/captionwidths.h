#pragma once
// Column widths of a list grid given in twips, each widened where needed so that its caption
// (the text of the caption row) shows whole in the interface font.
#include <vector>

namespace kv::forms {

class GridBase;

void setColWidthsFittingCaptions(GridBase& grid, const std::vector<int>& twips);

}  // namespace kv::forms
