#pragma once
// The user's name in the main window's header, shortened to fit its label:
// Japanese shows the first name followed by a blank and the honorific, the
// other languages first, middle and last name.
#include <functional>
#include <string>

#include "core/UserInfo.h"

// The width of a text in twips, as the label that measures it shows it.
using TextWidth = std::function<float(const std::string&)>;

// The label's text for the user (empty record: empty text). The name loses
// characters from its end until it fits the label's width (Japanese: the
// width less that of a blank and the honorific); a name of which nothing
// fits gives an empty text, without the honorific.
std::string FitUserNameLabel(const UserInfo& user, const std::string& language, const std::string& honorific,
                             float labelWidth, const TextWidth& measure);
