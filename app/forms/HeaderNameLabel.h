#pragma once
// The user's name on a coloured header band (the main window's and the user
// selection's): light bold text against the band's right end.
class QLabel;

void SetHeaderNameLook(QLabel* label);
