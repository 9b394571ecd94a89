### Cartas de la sala: el foro, el chat y las redes.

## Ataques

carta-doble-post-nombre = Doble post
carta-doble-post-resumen = { $dano } de daño; vuelve al descarte.
carta-doble-post-efecto = Haces { $dano } de daño. Agotar, pero una copia igual va a tu descarte.
carta-doble-post-sabor = Por si no lo habías leído la primera vez.

carta-mayusculas-nombre = Todo en mayúsculas
carta-mayusculas-resumen = { $dano } de daño; te vuelves Vulnerable.
carta-mayusculas-efecto = Haces { $dano } de daño. Ganas 1 de Vulnerable.
carta-mayusculas-sabor = ¡QUE NO SE PUEDE HACER CLIC!

carta-responder-xd-nombre = Responder equis de
carta-responder-xd-resumen = { $dano } de daño; más cada vez que la juegas.
carta-responder-xd-efecto = Haces { $dano } de daño, y { $extra } más por cada vez que ya la has jugado en este combate.

carta-usa-buscador-nombre = Usa el buscador
carta-usa-buscador-resumen = { $dano } de daño a todos; el doble a quien pregunta.
carta-usa-buscador-efecto = Haces { $dano } de daño a todos los enemigos, el doble a los que te están preguntando algo.
carta-usa-buscador-sabor = Está en la primera respuesta. Como siempre.

carta-manual-ridiculo-nombre = Manual ridículo
carta-manual-ridiculo-resumen = { $dano } de daño; tu saturación sube { $saturacion }.
carta-manual-ridiculo-efecto = Haces { $dano } de daño. Tu saturación sube { $saturacion }.
carta-manual-ridiculo-sabor = Cuatrocientas páginas en un PDF escaneado.

carta-mejor-lector-nombre = ¿Cuál es el mejor lector?
carta-mejor-lector-resumen = { $dano } de daño a todos; luego se pelean entre ellos.
carta-mejor-lector-efecto = Haces { $dano } de daño a todos los enemigos. Después, cada uno le hace { $golpe } de daño a otro.
carta-mejor-lector-sabor = Lanzas la pregunta y te sientas a escuchar.

## Habilidades

carta-reflotar-hilo-nombre = Reflotar el hilo
carta-reflotar-hilo-resumen = La última carta de tu descarte vuelve a tu mano.
carta-reflotar-hilo-efecto = { $gratis ->
    [0] La última carta de tu descarte vuelve a tu mano.
   *[other] La última carta de tu descarte vuelve a tu mano y te sale gratis este turno.
}

carta-hilo-cerrado-nombre = Hilo cerrado
carta-hilo-cerrado-resumen = Aturdes al enemigo.
carta-hilo-cerrado-efecto = { $debil ->
    [0] El enemigo queda Aturdido. Agotar.
   *[other] El enemigo queda Aturdido y gana { $debil } de Débil. Agotar.
}
carta-hilo-cerrado-sabor = Este tema se cierra por repetitivo.

carta-movido-seccion-nombre = Movido a otra sección
carta-movido-seccion-resumen = Agotas una carta y robas { $n }.
carta-movido-seccion-efecto = { $n ->
    [one] Eliges una carta de tu mano y la agotas. Después robas una carta.
   *[other] Eliges una carta de tu mano y la agotas. Después robas { $n } cartas.
}

carta-sugerencia-ignorada-nombre = Sugerencia ignorada
carta-sugerencia-ignorada-resumen = { $contador ->
    [0] Guarda bloqueo mientras espera en tu mano.
   *[other] Tiene { $contador } de bloqueo guardado.
}
carta-sugerencia-ignorada-efecto = Retener. Cada turno que acaba en tu mano guarda { $bloqueo } de bloqueo. Al jugarla ganas lo guardado: ahora, { $contador }.
carta-sugerencia-ignorada-sabor = Gracias por su sugerencia. La tendremos en cuenta.

carta-echa-chiste-nombre = Echa un chiste
carta-echa-chiste-resumen = { $debil } de Débil a todos; tu saturación baja 1.
carta-echa-chiste-efecto = Todos los enemigos ganan { $debil } de Débil. Tu saturación baja 1.
carta-echa-chiste-sabor = ¿Sabes por qué el bastón nunca se pierde? Porque siempre va de punta.

carta-estado-presumir-nombre = Estado para presumir
carta-estado-presumir-resumen = Si tienes más vida que cualquier enemigo, 1 de energía.
carta-estado-presumir-efecto = { $robar ->
    [0] Si ningún enemigo tiene tanta vida como tú, ganas 1 de energía.
   *[other] Si ningún enemigo tiene tanta vida como tú, ganas 1 de energía. Después robas { $robar }.
}

carta-inscribirte-torneo-nombre = Inscribirte en el torneo
carta-inscribirte-torneo-resumen = { $fuerza } de Fuerza; oro si ganas pronto.
carta-inscribirte-torneo-efecto = Ganas { $fuerza } de Fuerza. Si ganas el combate antes del sexto turno, te llevas { $oro } de oro.
carta-inscribirte-torneo-sabor = Torneo de dominó adaptado. Vas con todo.

carta-ban-temporal-nombre = Ban temporal
carta-ban-temporal-resumen = { $turnos ->
    [one] El enemigo desaparece un turno.
   *[other] El enemigo desaparece { $turnos } turnos.
}
carta-ban-temporal-efecto = El enemigo gana { $turnos } de Desaparecido: se salta sus turnos y no recibe daño. Agotar.
carta-ban-temporal-sabor = Vuelve cuando sepas comportarte.

## Poderes

carta-superpoder-arruinado-nombre = Superpoder arruinado
carta-superpoder-arruinado-resumen = Los enemigos ganan la mitad de bloqueo y de Fuerza.
carta-superpoder-arruinado-efecto = { $dano ->
    [0] Poder. Cada vez que un enemigo gana bloqueo o Fuerza, gana la mitad.
   *[other] Poder. Cada vez que un enemigo gana bloqueo o Fuerza, gana la mitad y recibe { $dano } de daño.
}
carta-superpoder-arruinado-sabor = «Tu oído debe de ser increíble». Pues no, es normalito.

carta-beta-cerrada-nombre = Beta cerrada
carta-beta-cerrada-resumen = Robas { $n } más cada turno; una carta cuesta más.
carta-beta-cerrada-efecto = { $n ->
    [one] Poder. Al empezar cada turno robas una carta más, y una carta al azar de tu mano cuesta 1 más ese turno.
   *[other] Poder. Al empezar cada turno robas { $n } cartas más, y una carta al azar de tu mano cuesta 1 más ese turno.
}

carta-radio-sala-nombre = Radio de la sala
carta-radio-sala-resumen = Cada turno, tu saturación baja 1 y ganas bloqueo.
carta-radio-sala-efecto = Poder. Al empezar cada turno tu saturación baja 1 y ganas { $bloqueo } de bloqueo por cada enemigo en pie.
carta-radio-sala-sabor = La radio de siempre, bajita, de fondo.
