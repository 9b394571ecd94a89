### El mapa de cada acto, la introducción de una partida nueva, los
### consumibles fuera del combate y el menú de pausa del mapa. Lo que se oye
### al mover el foco va primero y corto: tipo, piso, columna y distancia.

## Al llegar a un acto

partida-acto = Acto { $acto }: { $titulo }.
acto-1-titulo = La pantalla que no calla
acto-1-entrada-1 = Zumbillo enciende la pantalla y el lector empieza a hablar: mensajes, grupos, avisos. Todo el mundo quiere algo.
acto-1-entrada-2 = Al final del camino espera La Cadena, la madre de todos los reenvíos.
acto-2-titulo = A pie de calle
acto-2-entrada-1 = Toca salir a la calle. Bastón en mano, Zumbillo escucha el tráfico y cuenta los pasos.
acto-2-entrada-2 = Dicen que más adelante hay una obra que ocupa la acera entera.
acto-3-titulo = El gran congreso
acto-3-entrada-1 = Zumbillo llega a un congreso sobre accesibilidad, lleno de gente que sabe mucho de su vida.
acto-3-entrada-2 = Y en el proyector, un aviso que no se quita: hay una actualización pendiente.
# Lo que el cambio de acto te ha dado y cobrado, dicho con el acto.
mapa-acto-curacion = Entre un acto y otro recuperas { $vida } de vida: tienes { $total } de { $max }.
mapa-acto-cuota = { $accesorio } te cobra { $oro } de oro: { $total ->
    [0] te quedas sin oro.
    [one] te queda 1.
   *[other] te quedan { $total }.
}
mapa-cuadricula = El mapa tiene { $pisos } pisos de { $columnas } columnas, y el jefe espera arriba del todo.
mapa-titulo = Mapa del acto { $acto }.

## Tipos de nodo

mapa-nodo-combate = Combate
mapa-nodo-elite = Élite
mapa-nodo-evento = Evento
mapa-nodo-tienda = Tienda
mapa-nodo-descanso = Descanso
mapa-nodo-tesoro = Tesoro
mapa-nodo-jefe = Jefe

## Descripción de un nodo, pieza a pieza

mapa-nodo-actual = Aquí estás: { $tipo }, piso { $piso }, columna { $columna }.
mapa-nodo = { $tipo }, piso { $piso }, columna { $columna }{ $pasos ->
    [0] .
    [one] , a un paso.
   *[other] , a { $pasos } pasos.
}
mapa-nodo-jefe-final = { $tipo } final, piso { $piso }, columna { $columna }{ $pasos ->
    [0] .
    [one] , a un paso.
   *[other] , a { $pasos } pasos.
}
mapa-nodo-visitado = Sala ya visitada.
mapa-nodo-marcado = Marcado.
mapa-nodo-no-alcanzable = No puedes llegar desde donde estás.
mapa-final-rama = Después, el jefe.
mapa-sin-bifurcacion = Después, un solo camino: { $rama }.
mapa-bifurca = Después se abre en { $n } caminos: { $ramas }.
mapa-rama-izquierda = a la izquierda, { $tipo } en la columna { $columna }
mapa-rama-centro = de frente, { $tipo } en la columna { $columna }
mapa-rama-derecha = a la derecha, { $tipo } en la columna { $columna }
mapa-caminos = En este piso también: { $lista }.
mapa-camino = { $tipo } en la columna { $columna }

## Resumen de lo que queda hasta el jefe (Control más Espacio)

mapa-resumen = Camino al jefe. { $resumen }
mapa-resumen-tipo = { $tipo }: de { $min } a { $max }
mapa-resumen-tipo-fijo = { $tipo }: { $n }

## Moverse, marcar y viajar

mapa-inicio-rama = Estás al pie del mapa; aún no has entrado en ninguna sala de este acto.
mapa-poi-ninguno = No hay más puntos de interés por ahí.
mapa-poi-modo-todos = Puntos de interés de todo el mapa.
mapa-poi-modo-alcanzables = Solo los puntos de interés a los que puedes llegar.
mapa-marca-puesta = Marca puesta.
mapa-marca-quitada = Marca quitada.
mapa-marcas-borradas = Todas las marcas borradas.
confirmar-viajar = Destino: { $nodo }. Pulsa Intro otra vez para ir.
mapa-viaje-solo-siguientes = Solo puedes ir a una de las salas siguientes.
mapa-viajas = En marcha: { $tipo }.

## Introducción de una partida nueva

menu-nueva-partida = Nueva partida
confirmar-nueva-partida = Ya tienes una partida guardada. Si empiezas una nueva, la guardada se pierde.
intro-1 = Insectavia es una ciudad llena de bichos con prisa, pantallas que no callan y aceras con sorpresa.
intro-2 = Tú eres Zumbillo. Llevas tu bastón, tu termo de café y un mazo de cartas para abrirte paso.
intro-3 = Cada acto es un mapa de doce pisos. Sube sala a sala, entre combates, eventos, tiendas, descansos y tesoros, hasta llegar al jefe.
intro-4 = En el mapa, las flechas te llevan de una sala a otra, y cada tipo de sala suena distinto. Pulsa Intro dos veces sobre una sala para ir a ella.
intro-5 = Control más H te dice tu vida y Control más Espacio resume lo que queda hasta el jefe. F1 abre la ayuda cuando quieras.
intro-6 = Escape abre la pausa; desde ahí puedes guardar y salir. Suerte, y que nadie te reenvíe nada.
intro-pista = Usa las flechas para leer línea a línea. Pulsa Intro para empezar.

## Consumibles fuera del combate

consumibles-titulo = Consumibles: { $n } de { $huecos }.
consumibles-vacio = { $huecos ->
    [one] No llevas consumibles. Cabe uno.
   *[other] No llevas consumibles. Caben { $huecos }.
}
consumible-accion-usar = Usar { $consumible }
consumible-accion-tirar = Tirar { $consumible }
consumible-accion-volver = Volver a la lista
consumible-confirmar-tirar-mapa = ¿Tirar { $consumible }? Lo pierdes para siempre.
consumible-curado = { $vida ->
    [0] Ya tenías la vida al máximo.
   *[other] Recuperas { $vida } de vida.
}
consumible-solo-combate = Ese consumible solo sirve en combate.

## Menús

menu-volver = Volver

## Pausa del mapa

pausa-salir-menu = Guardar y salir al menú
pausa-guardado = Partida guardada.
pausa-guardado-error = No se pudo guardar la partida, así que sigues aquí con ella abierta. Inténtalo otra vez.
confirmar-abandonar = ¿Abandonar la partida? Contará como perdida. Pulsa Abandonar otra vez para confirmarlo.
