### El arranque del juego: el título de la ventana, el nombre del idioma,
### el menú principal y la pantalla de nueva partida con los niveles de
### desesperación.

window-title = La Aventura del Zumbillo en Insectavia
locale-name = Español

## Lo que el juego dice de sus datos guardados. El motor lee
## storage-write-failed la primera vez que una escritura no llega al disco.

aventura-ya-abierta = La aventura ya está abierta en otra ventana.
storage-write-failed = No se ha podido guardar en el disco. Si cierras el juego ahora, puedes perder lo último que has hecho.

## El menú principal.

menu-titulo = Menú principal
menu-continuar = Continuar partida
menu-zumbillopedia = Zumbillopedia
menu-opciones = Opciones
menu-ayuda = Ayuda
menu-salir = Salir
menu-sin-partida = No hay ninguna partida guardada.
menu-partida-no-legible = No se puede continuar la partida guardada porque no se ha podido leer. Se conserva aparte, sin borrarla.
menu-guardado-no-legible = No se ha podido leer el archivo de guardado, así que empiezas sin partida guardada, sin progreso y con las opciones iniciales. El archivo se conserva aparte, sin borrarlo.

## La nueva partida: elegir el nivel de desesperación y empezar. Cada
## opción se lee como «Nivel 3: Agobio. Empiezas con…».

menu-elegir-desesperacion = Desesperación
menu-desesperacion-valor = Nivel { $n }
menu-empezar = Empezar
desesperacion-explica = La desesperación es un reto opcional. Cada nivel suma su dificultad a la de los anteriores, y ganar una partida abre el siguiente. Elige con flecha izquierda y flecha derecha.

desesperacion-0-nombre = Tranquilidad
desesperacion-0-efecto = La aventura tal cual, sin nada añadido.
desesperacion-1-nombre = Inquietud
desesperacion-1-efecto = Los enemigos normales tienen un 10 % más de vida.
desesperacion-2-nombre = Nervios
desesperacion-2-efecto = Los ataques de las élites hacen un 20 % más de daño.
desesperacion-3-nombre = Agobio
desesperacion-3-efecto = Empiezas con 5 puntos menos de vida máxima.
desesperacion-4-nombre = Estrés
desesperacion-4-efecto = Cada vez que un enemigo te sube la saturación, sube un punto más.
desesperacion-5-nombre = Respiro
desesperacion-5-efecto = Nada nuevo: un respiro para hacerte con lo anterior.
desesperacion-6-nombre = Cansancio
desesperacion-6-efecto = Descansar cura el 20 % de tu vida máxima en lugar del 30 %.
desesperacion-7-nombre = Letra pequeña
desesperacion-7-efecto = Empiezas con la maldición Suscripción en el mazo.
desesperacion-8-nombre = Presión
desesperacion-8-efecto = Las élites empiezan cada combate con 2 de Fuerza más.
desesperacion-9-nombre = Inflación
desesperacion-9-efecto = Los precios de la tienda suben un 25 %.
desesperacion-10-nombre = Desesperación total
desesperacion-10-efecto = Los jefes tienen un 15 % más de vida y 1 de Fuerza más.
