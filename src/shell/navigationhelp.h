// The operating-navigation panel's texts: for each topic 0..22 what the place under the
// pointer is for and what the left and right mouse buttons do there.
#pragma once

#include <QString>
#include <optional>

struct NavigationTexts {
    QString helptext0; // what the place is for
    QString Helptext1; // the left button
    QString helptext2; // the right button
};

constexpr int NavigationTopicCount = 23;

// The texts of `topic` in the Japanese or the other edition, lines joined by a carriage
// return; nullopt for a topic outside 0..22.
std::optional<NavigationTexts> navigationTexts(int topic, bool japanese);
