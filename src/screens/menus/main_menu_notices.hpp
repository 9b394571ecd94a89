#pragma once
// What the main menu tells of the player's saved data when it shows, queued
// after the menu's own announcement:
//   - a document holding changes that did not reach the disk is written
//     again (a failure is told as every failed write is);
//   - once per start, when the storage document could not be read (it is
//     kept aside before anything replaces it, and the game starts from
//     nothing), or else when the saved run is one the game refuses (it
//     stays stored until a new run keeps it aside), a line says so.
namespace auralith {
class App;
}

namespace naipora::menu {

void main_menu_notices(auralith::App& app);

}  // namespace naipora::menu
