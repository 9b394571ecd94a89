### La pantalla del combate: lo que se dice al empezar, al moverse por las
### filas, al elegir objetivo o cartas, en los exámenes, en los ataques de
### ritmo y al terminar; los rechazos; el menú de pausa del combate y su
### ayuda. Frases cortas, con lo importante delante.

## Empezar y terminar

combate-empieza = Empieza el combate.
combate-continuar = Pulsa Intro para continuar.

## Filas: mano, consumibles y luchadores

# Detrás del elemento enfocado: su posición en la fila.
carta-posicion = { $n } de { $total }.
objetivo-enemigo = { $enemigo }, { $vida } de vida. { $intencion }
objetivo-elige = ¿Contra quién usas { $carta }?
objetivo-cancelado = Carta sin jugar.
objetivo-cancelado-consumible = Consumible sin usar.
consumible-confirmar-tirar = ¿Tirar { $consumible }? Pulsa Suprimir otra vez para confirmarlo.
consumible-tirado = Has tirado { $consumible }.

## Rechazos

combate-error-no-es-tu-turno = Ahora no puedes.
error-sin-energia = { $carta } cuesta { $coste } y tienes { $energia } de energía.
error-injugable = { $carta } no se puede jugar.
error-sin-objetivo = No hay objetivo.
error-solo-admins = Solo admins: ya has jugado { $n ->
    [one] una carta
   *[other] { $n } cartas
} este turno.
combate-error-inmovilizado = Estás Inmovilizado: no puedes atacar.
consumible-ninguno = No hay consumible ahí.
consumible-pasivo = Ese consumible actúa solo; no se usa.

## Elegir cartas

combate-elige = Elige cartas.
combate-elige-hecho = Hecho
combate-elige-marcada = Marcada, { $n } de { $max }.
combate-elige-quitada = Desmarcada.
combate-elige-faltan = Te faltan cartas por elegir.
combate-explorar-jugar = Jugar { $carta }
combate-explorar-descartar = Descartar { $carta }

## Exámenes

combate-examen = { $enemigo } te examina.
combate-examen-saltar = No contestar

## Ritmo y fin de turno

ritmo-aviso = ¡{ $enemigo } lanza un ataque de ritmo! { $golpes ->
    [one] Un golpe
   *[other] { $golpes } golpes
} de { $dano }. Espacio en cada toque.
ritmo-aviso-carta = ¡Ritmo! { $golpes ->
    [one] Un toque
   *[other] { $golpes } toques
}. Espacio en cada uno.
confirmar-fin-turno = Aún tienes { $energia } de energía y cartas que jugar. Pulsa E otra vez para terminar el turno.
combate-fin-turno = Terminas el turno.

## Pausa del combate

pausa-titulo = Pausa
pausa-continuar = Continuar
pausa-opciones = Opciones
pausa-ayuda = Ayuda
pausa-abandonar = Abandonar
pausa-abandonar-tooltip = Termina la partida entera, que cuenta como perdida. Pide confirmación.
pausa-abandonar-practica = Abandonar
pausa-abandonar-practica-tooltip = Deja el combate de práctica y vuelve al menú principal. No pierdes nada.
confirmar-abandonar-combate = ¿Abandonar? Se pierde la partida entera, no solo este combate, y cuenta como perdida. Para guardar y salir, termina el combate y usa la pausa del mapa.
confirmar-abandonar-practica = ¿Dejar el combate de práctica? No pierdes nada.

## Ayuda del combate

ayuda-combate-titulo = Ayuda del combate
ayuda-combate-1 = Cada turno tienes 3 de energía y una mano de cartas. Juega cartas, atiende a lo que van a hacer los enemigos y vigila tu saturación.
ayuda-combate-2 = Flecha arriba y flecha abajo cambian de fila: tu mano, tus consumibles y los luchadores.
ayuda-combate-3 = Flecha izquierda y flecha derecha recorren la fila. Inicio y Fin van al primero y al último.
ayuda-combate-4 = Intro juega la carta o usa el consumible. En la fila de luchadores, Intro lee todo sobre el luchador.
ayuda-combate-5 = Suprimir dos veces sobre un consumible lo tira.
ayuda-combate-6 = E termina el turno. Si aún tienes energía y cartas que jugar, pulsa E otra vez para confirmarlo.
ayuda-combate-7 = Control más H, tu vida. Control más B, tu bloqueo. Control más Y, tu energía. Control más S, tu saturación. Control más G, tu oro.
ayuda-combate-8 = Control más P, tus estados y poderes. Control más I, lo que van a hacer los enemigos. Control más N, el jefe de este acto. Control más R, tus accesorios.
ayuda-combate-9 = Control más L repite lo último que se ha dicho.
ayuda-combate-10 = Alt más I, el daño que te llega y cuánto pasa tu bloqueo.
ayuda-combate-11 = Alt más A, las cartas de tu mazo de robo, sin desvelar en qué orden saldrán. Alt más S, el descarte. Alt más F, las agotadas. Alt más H, tu mano. Alt más C, tus consumibles. Alt más D, todas las cartas del combate.
ayuda-combate-12 = Los números del 1 al 0 dicen la vida y el bloqueo del enemigo vivo en ese puesto. Con Mayúsculas, lo que va a hacer. Con Alt, sus estados.
ayuda-combate-13 = A, S, D, F y T abren en una lista el mazo de robo, el descarte, todas las cartas, las agotadas y tus accesorios, para leerlas línea a línea. Escape cierra la lista.
ayuda-combate-14 = Control más flecha izquierda o derecha cambia de panel de repaso: detalle, mano, enemigos, tú, estados, registro, diálogo, entorno y las pilas. Control más flecha arriba o abajo lo recorre.
ayuda-combate-15 = Al elegir cartas, Intro marca o desmarca cada una y Hecho confirma. En un examen, elige la respuesta con Intro.
ayuda-combate-16 = En un ataque de ritmo suenan dos toques de cuenta y luego un toque de bastón por golpe. Pulsa Espacio justo en cada toque para bloquear el golpe.
ayuda-combate-17 = Al terminar el combate, Intro o Espacio para continuar.
ayuda-combate-18 = F1 abre esta ayuda. Escape abre la pausa: continuar, opciones, ayuda o abandonar. Abandonar termina la partida entera como perdida y pide confirmación; para guardar y salir, usa la pausa del mapa.

## Ayuda al elegir objetivo

ayuda-objetivo-titulo = Elegir objetivo
ayuda-objetivo-1 = Elige contra qué enemigo va la carta o el consumible.
ayuda-objetivo-2 = Flecha izquierda y flecha derecha pasan de un enemigo vivo a otro. El sonido llega desde su lado.
ayuda-objetivo-3 = Intro lo confirma. Escape o Retroceso lo cancelan.
ayuda-objetivo-4 = Las teclas de información siguen a mano: Control más H, tu vida; los números, cada enemigo; Alt más I, el daño que te llega.
ayuda-objetivo-5 = F1 abre esta ayuda.
