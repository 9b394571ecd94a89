### Textos propios del motor en español. Los juegos sustituyen cualquiera de
### ellos definiendo la misma clave en su propio catálogo.

## Menus (an item is read as label, role, value, position)

role-button = botón
role-edit = campo de edición
role-selector = selector
role-slider = control deslizante
role-tab = pestaña
role-number = número
role-checkbox = casilla
checkbox-checked = marcada
checkbox-unchecked = no marcada
form-done = Hecho
form-cancel = Cancelar
menu-position = { $index } de { $total }
menu-unavailable = no disponible
menu-no-tooltip = sin descripción

## Text entry

text-deleted = borrado
text-empty = en blanco
text-space = espacio
text-hint = Usa las flechas para leer línea a línea, o Intro para leerlo todo.

## Settings

settings-title = Opciones
settings-language = Idioma
settings-on = activado
settings-off = desactivado
settings-volume-master = Volumen general
settings-volume-sfx = Volumen de efectos
settings-volume-music = Volumen de música
settings-volume-ui = Volumen de interfaz
settings-volume-voice = Volumen de voz

## Language

language-title = Idioma
language-current = Idioma actual
language-changed = Idioma cambiado

## High scores

highscores-title = Mejores puntuaciones
highscores-empty = Aún no hay puntuaciones
highscores-entry = { $rank }. { $name }, { $score }

## Pause

pause-title = En pausa
pause-resume = Continuar
pause-quit = Salir al menú

## Game over

gameover-name = Escribe tu nombre
gameover-save = Guardar puntuación
gameover-name-required = Primero escribe un nombre
gameover-saved = Puntuación guardada en el puesto { $rank }
gameover-not-ranked = Tu puntuación no entra en la tabla
gameover-play-again = Jugar otra vez
gameover-menu = Menú principal

## Listener test (a tick circles the listener)

listener-test-title = Prueba de escucha
listener-test-hint = Un tic gira a tu alrededor. Comprueba que cada dirección suena donde se nombra.
listener-test-front = delante
listener-test-right = a la derecha
listener-test-behind = detrás
listener-test-left = a la izquierda
listener-test-binaural = Binaural
listener-test-hrtf = HRTF
listener-test-stereo = Estéreo
settings-rumble = Vibración del mando
settings-rumble-strength = Intensidad de la vibración

## Directions (relative to the listener's facing, compass points, clock face)

dir-ahead = delante
dir-ahead-right = delante a la derecha
dir-right = a la derecha
dir-behind-right = detrás a la derecha
dir-behind = detrás
dir-behind-left = detrás a la izquierda
dir-left = a la izquierda
dir-ahead-left = delante a la izquierda
dir-north = norte
dir-northeast = noreste
dir-east = este
dir-southeast = sureste
dir-south = sur
dir-southwest = suroeste
dir-west = oeste
dir-northwest = noroeste
dir-clock = a las { $hour }

## Distances

distance-meters =
    { $n ->
        [one] { $shown } metro
       *[other] { $shown } metros
    }
distance-steps =
    { $n ->
        [one] { $shown } paso
       *[other] { $shown } pasos
    }

## Scanner

scanner-item = { $name }, { $distance } { $direction }
scanner-here = { $name }, aquí
scanner-empty = No hay nada cerca
scanner-all = Todo
scanner-category = { $category }, { $count }

## Navigation

nav-leg-first = Avanza { $distance } { $direction }
nav-leg-next = Después { $distance } { $direction }
nav-arrived = Has llegado
nav-no-path = No hay camino

## Sonar

sonar-wall = Pared { $distance } { $direction }
sonar-clear = Despejado { $direction }
sonar-hit = { $what } { $distance } { $direction }

## Local multiplayer seats

seat-name = Jugador { $player }
seat-controls = Controles del jugador { $player }
seat-keyboard = Teclado
seat-pad = Mando { $pad }, { $state }
seat-pad-connected = conectado
seat-pad-missing = desconectado
seat-device = Dispositivo de sonido del jugador { $player }
seat-device-default = Dispositivo predeterminado
seat-ears = El jugador { $player } oye por
seat-ears-both = los dos oídos
seat-ears-left = el oído izquierdo
seat-ears-right = el oído derecho
seat-conflict-controls = Dos jugadores tienen los mismos controles
seat-conflict-ears = Dos jugadores oyen por el mismo oído de un dispositivo
seat-conflict-device = Dos jugadores usan el mismo dispositivo de sonido
seat-pad-absent = El mando { $pad } no está conectado
