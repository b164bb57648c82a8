#pragma once

// The home-screen steps that the jigsaw and the collection pages share when a picture is applied.
namespace collectionhome {

// Sets the record's background and, behind the loading curtain, turns the home screen to its
// home page, where the new background shows; the menu comes back in as the curtain lifts.
void ChangeBackground(int backgroundId);
// Turns the home screen to its home page, or to its settings page, at once.
void GoToHomePage();
void GoToSettingPage();
// The home page's menu back in place, then its appear animation.
void HomeUIAppear();

}  // namespace collectionhome
