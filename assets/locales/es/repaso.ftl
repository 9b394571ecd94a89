### Lo que se puede repasar durante un combate sin mover el foco: los
### búferes de repaso (Control y flechas), las teclas de información y las
### listas de las pilas. Se oyen a menudo y a toda prisa: frases cortas, con
### lo importante delante.

## Búferes de repaso

# Al cambiar de búfer: su nombre, y detrás su primer elemento.
buffer-cambia = { $buffer }.
buffer-carta = Carta
buffer-detalle = Detalle
buffer-mano = Mano
buffer-enemigos = Enemigos
buffer-estados = Estados
buffer-registro = Registro
buffer-dialogo = Diálogo
buffer-entorno = Entorno
buffer-robo = Mazo de robo
buffer-descarte = Descarte
buffer-agotadas = Agotadas
buffer-vacio-carta = No hay ninguna carta enfocada.
buffer-vacio-mano = No tienes cartas en la mano.
buffer-vacio-enemigos = No queda ningún enemigo.
buffer-vacio-estados = Nadie tiene estados.
buffer-vacio-registro = Aún no ha pasado nada.
buffer-vacio-dialogo = Aún no ha hablado nadie.
buffer-vacio-entorno = Nada en el entorno.
buffer-vacio-pila = La pila está vacía.
# Al intentar pasar del primer elemento o del último; detrás se repite el elemento.
buffer-abajo = Principio.
buffer-arriba = Final.

## Los luchadores

info-enemigo = { $enemigo }: { $vida } de { $max } de vida, { $bloqueo } de bloqueo.
info-intencion = Intención: { $intencion }.
info-poderes = { $enemigo }: { $desc }
info-vida = Vida: { $vida } de { $max }.
info-bloqueo = Bloqueo: { $bloqueo }.
# Los accesorios pueden dar más energía que la de cada turno: no se dice máximo.
info-energia = Energía: { $energia }.
info-saturacion = Saturación: { $saturacion } de 10.
info-tu = Tú: { $vida } de { $max } de vida, { $bloqueo } de bloqueo, { $energia } de energía, saturación { $saturacion }.
# Un valor negativo llega sin signo y con $signo «menos»: los sintetizadores
# no leen el guion.
info-estado = { $estado } { $signo ->
    [menos] menos { $n }
   *[mas] { $n }
}
info-estado-desc = { $estado }: { $desc }
info-estados = Estados: { $estados }.
info-estados-ninguno = Sin estados ni poderes.
info-oro = Oro: { $oro }.
info-jefe = Jefe del acto: { $jefe }.
info-accesorio-contador = { $accesorio }, contador { $n }
info-sin-accesorios = No llevas accesorios.
info-enemigo-no-existe = No hay ningún enemigo en esa posición.

## La ficha de una carta en combate

carta-capa-no-pagas = no te llega la energía
carta-capa-minimalista = No sabes qué hace: el jefe te la ha dejado sin nombre.
# resultado: el enemigo sobre el que cayó la última vez, o el tipo de la carta.
carta-capa-historial = { $n ->
    [one] Jugada una vez en este combate. La última: { $resultado }.
   *[other] Jugada { $n } veces en este combate. La última: { $resultado }.
}
carta-capa-historial-nunca = Aún no la has jugado en este combate.

## Intenciones y daño que llega

intenciones-sin-ataques = Nadie va a atacarte.
intenciones-resumen = { $dano ->
    [one] Te llega 1 de daño
   *[other] Te llegan { $dano } de daño
} contra { $bloqueo } de bloqueo: { $neto ->
    [0] tu bloqueo lo para todo.
   *[other] recibirás { $neto }.
}
intenciones-resumen-letal = ¡Peligro! { $dano ->
    [one] Te llega 1 de daño
   *[other] Te llegan { $dano } de daño
} contra { $bloqueo } de bloqueo: es letal.

## Pilas y mazo

pila-robo = Mazo de robo
pila-mano = Mano
pila-descarte = Descarte
pila-agotadas = Cartas agotadas
pila-mazo = Mazo
info-pila = { $n ->
    [0] { $pila }: sin cartas.
    [one] { $pila }: una carta.
   *[other] { $pila }: { $n } cartas.
}
info-pila-contenido = { $n ->
    [one] { $pila }, una carta: { $cartas }.
   *[other] { $pila }, { $n } cartas: { $cartas }.
}

## Consumibles y accesorios

consumible-fila = Consumibles: { $n } de { $huecos }:
consumible-fila-vacia = { consumibles-vacio }
combate-accesorios = Accesorios
combate-enemigo-sin-estados = { $enemigo }: sin estados.

## Repetir

repetir-nada = Todavía no hay nada que repetir.
