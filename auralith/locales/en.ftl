### The engine's own texts in English. Games override any of them by
### defining the same key in their own catalogue.

## Menus (an item is read as label, role, value, position)

role-button = button
role-edit = edit field
role-selector = selector
role-slider = slider
role-tab = tab
role-number = number
role-checkbox = check box
checkbox-checked = checked
checkbox-unchecked = not checked
form-done = Done
form-cancel = Cancel
menu-position = { $index } of { $total }
menu-unavailable = unavailable
menu-no-tooltip = no description

## Text entry

text-deleted = deleted
text-empty = blank
text-space = space
text-hint = Use the arrows to read line by line, or Enter to read everything.

## Settings

settings-title = Settings
settings-language = Language
settings-on = on
settings-off = off
settings-volume-master = Master volume
settings-volume-sfx = Sound effects volume
settings-volume-music = Music volume
settings-volume-ui = Interface volume
settings-volume-voice = Voice volume

## Language

language-title = Language
language-current = Current language
language-changed = Language changed

## High scores

highscores-title = High scores
highscores-empty = No scores yet
highscores-entry = { $rank }. { $name }, { $score }

## Pause

pause-title = Paused
pause-resume = Resume
pause-quit = Quit to menu

## Game over

gameover-name = Enter your name
gameover-save = Save score
gameover-name-required = Please enter a name first
gameover-saved = Score saved in place { $rank }
gameover-not-ranked = Your score did not make the table
gameover-play-again = Play again
gameover-menu = Main menu

## Listener test (a tick circles the listener)

listener-test-title = Listening test
listener-test-hint = A tick circles around you. Check that each direction sounds where it is named.
listener-test-front = in front
listener-test-right = to the right
listener-test-behind = behind
listener-test-left = to the left
listener-test-binaural = Binaural
listener-test-hrtf = HRTF
listener-test-stereo = Stereo
settings-rumble = Gamepad vibration
settings-rumble-strength = Vibration strength

## Directions (relative to the listener's facing, compass points, clock face)

dir-ahead = ahead
dir-ahead-right = ahead right
dir-right = right
dir-behind-right = behind right
dir-behind = behind
dir-behind-left = behind left
dir-left = left
dir-ahead-left = ahead left
dir-north = north
dir-northeast = northeast
dir-east = east
dir-southeast = southeast
dir-south = south
dir-southwest = southwest
dir-west = west
dir-northwest = northwest
dir-clock = at { $hour } o'clock

## Distances

distance-meters =
    { $n ->
        [one] { $shown } meter
       *[other] { $shown } meters
    }
distance-steps =
    { $n ->
        [one] { $shown } step
       *[other] { $shown } steps
    }

## Scanner

scanner-item = { $name }, { $distance } { $direction }
scanner-here = { $name }, here
scanner-empty = Nothing nearby
scanner-all = All
scanner-category = { $category }, { $count }

## Navigation

nav-leg-first = Go { $distance } { $direction }
nav-leg-next = Then { $distance } { $direction }
nav-arrived = You have arrived
nav-no-path = No path found

## Sonar

sonar-wall = Wall { $distance } { $direction }
sonar-clear = Clear { $direction }
sonar-hit = { $what } { $distance } { $direction }

## Local multiplayer seats

seat-name = Player { $player }
seat-controls = Player { $player } controls
seat-keyboard = Keyboard
seat-pad = Gamepad { $pad }, { $state }
seat-pad-connected = connected
seat-pad-missing = not connected
seat-device = Player { $player } sound device
seat-device-default = Default device
seat-ears = Player { $player } hears with
seat-ears-both = both ears
seat-ears-left = the left ear
seat-ears-right = the right ear
seat-conflict-controls = Two players have the same controls
seat-conflict-ears = Two players hear through the same ear of one device
seat-conflict-device = Two players use the same sound device
seat-pad-absent = Gamepad { $pad } is not connected
