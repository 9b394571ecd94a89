### Lo que se anuncia durante un combate: turnos, cartas, daño, bloqueo,
### estados, saturación, intenciones y lo que hacen los enemigos. Son frases
### cortas, porque se oyen seguidas; las que dependen de la verbosidad tienen
### tres formas: breve, normal y detallado.

## Turnos y energía

combate-turno-tuyo = Turno { $n }. Te toca.
combate-turno-enemigo = Turno de los enemigos.
# La energía del turno, o la que tienes cuando algo te da o te quita energía
# (lo que te la quita lo cuenta antes).
combate-energia-inicio = { $energia ->
    [0] No te queda energía.
   *[other] Tienes { $energia } de energía.
}
combate-energia-penalizada = La saturación te quita { $n } de energía: tienes { $energia }.

## Cartas

combate-robas = Robas { $n ->
    [one] una carta
   *[other] { $n } cartas
}.
combate-barajas = Barajas tu descarte: vuelve a ser tu mazo de robo.
combate-carta-agotada = { $carta } se agota.
combate-recibes-carta = Recibes { $carta } en la mano.
combate-recibes-carta-mazo = { $carta } entra en tu mazo de robo.
combate-recibes-carta-descarte = { $carta } va a tu descarte.
combate-juegas = Juegas { $carta }.
combate-juegas-objetivo = Juegas { $carta } contra { $objetivo }.
combate-poder = Poder activo: { $carta }.

## Daño
## Al golpear a un enemigo, las formas breve y normal van detrás de su nombre.

dano-breve = { $dano }.
dano-normal = { $dano } de daño.
dano-detallado = { $fuente } contra { $objetivo }: { $dano } de daño. { $vida ->
    [0] No le queda vida.
    [one] Le queda 1 de vida.
   *[other] Le quedan { $vida } de vida.
}
dano-enemigo-bloqueado = { $objetivo } bloquea { $dano }.
dano-bloqueado-breve = Bloqueas { $dano }.
dano-bloqueado-normal = Tu bloqueo para { $dano } de daño.
dano-bloqueado-detallado = Tu bloqueo para { $dano } de daño. { $bloqueo ->
    [0] Te quedas sin bloqueo.
    [one] Te queda 1 de bloqueo.
   *[other] Te quedan { $bloqueo } de bloqueo.
}
dano-recibido-breve = Pierdes { $dano }.
dano-recibido-normal = Pierdes { $dano } de vida. { $vida ->
    [0] No te queda vida.
    [one] Te queda 1.
   *[other] Te quedan { $vida }.
}
dano-recibido-detallado = { $fuente } te quita { $dano } de vida. { $vida ->
    [0] No te queda vida.
    [one] Te queda 1 de vida.
   *[other] Te quedan { $vida } de vida.
}
# Lo que pierdes sin que nadie te golpee: una zanja, una suscripción.
dano-recibido-detallado-sin-fuente = Pierdes { $dano } de vida. { $vida ->
    [0] No te queda vida.
    [one] Te queda 1 de vida.
   *[other] Te quedan { $vida } de vida.
}

## Bloqueo y curación

bloqueo-breve = Más { $bloqueo } de bloqueo.
bloqueo-normal = Ganas { $bloqueo } de bloqueo.
bloqueo-detallado = Ganas { $bloqueo } de bloqueo: tienes { $total } en total.
bloqueo-enemigo = { $enemigo } gana { $bloqueo } de bloqueo.
bloqueo-pierdes = Pierdes tu bloqueo.
curacion = Recuperas { $vida } de vida.
curacion-enemigo = { $enemigo } recupera { $vida } de vida.

## Estados

estado-ganas = Ganas { $n } de { $estado }.
estado-termina = Ya no tienes { $estado }.
estado-enemigo-gana = { $enemigo } gana { $n } de { $estado }.
estado-termina-enemigo = { $enemigo } ya no tiene { $estado }.

## Saturación

saturacion-sube = Tu saturación sube { $n }: está en { $saturacion }.
saturacion-baja = Tu saturación baja { $n }: está en { $saturacion }.
saturacion-cruza-5 = ¡Saturación en { $saturacion }! El próximo turno tendrás 1 de energía menos.
saturacion-cruza-10 = ¡Saturación al máximo! El próximo turno tendrás 2 de energía menos.
saturacion-baja-de-5 = Tu saturación baja de { $umbral }: vuelves a tener toda tu energía.

## Enemigos

intencion-siguiente = { $enemigo }: { $intencion }.
combate-enemigo-usa = { $enemigo } actúa: { $accion }.
enemigo-aparece = Aparece { $enemigo }.
enemigo-muere = { $enemigo } queda fuera de combate.

## Oro, ritmo, accesorios y consumibles

oro-ganas = Ganas { $oro } de oro: tienes { $total }.
oro-pierdes = Pierdes { $oro } de oro: { $total ->
    [0] te quedas sin oro.
    [one] te queda 1.
   *[other] te quedan { $total }.
}
ritmo-resumen = Ritmo: { $perfectos } de { $golpes } { $golpes ->
    [one] golpe perfecto
   *[other] golpes perfectos
}.
combate-accesorio = { $accesorio } se activa.
consumible-usado = Usas { $consumible }.

## Final del combate

combate-victoria = ¡Victoria!
combate-derrota = Has perdido el combate.

## Quién eres en los textos del combate: fuente de un golpe y nombre de tu
## lista de datos.

buffer-tu = Tú
