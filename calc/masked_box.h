// MaskedBoxText: what a masked input box reports for the text it shows.
#pragma once

#include <string>
#include <string_view>

namespace korvanel {

/// The reported text of a box with an edit mask such as "9999;0;_" or "\0\.99;1;_"
/// that shows `shown` (one character per mask position, the blank character for an
/// empty position). Fixed characters are dropped unless the mask's middle field is 1;
/// trailing empty positions are dropped then, and the other empty positions become spaces.
std::string MaskedBoxText(std::string_view mask, std::string_view shown);

}  // namespace korvanel
