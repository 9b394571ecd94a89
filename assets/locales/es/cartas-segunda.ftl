### Segundo juego de cartas.

## Ataques

carta-doble-toque-nombre = Doble toque
carta-doble-toque-resumen = { $dano } de daño, dos veces.
carta-doble-toque-efecto = Haces { $dano } de daño dos veces.
carta-doble-toque-sabor = El gesto para activar lo que sea.

carta-tres-dedos-nombre = Gesto de tres dedos
carta-tres-dedos-resumen = { $dano } de daño y { $resto } a los demás.
carta-tres-dedos-efecto = Haces { $dano } de daño a un enemigo y { $resto } a cada uno de los demás.

carta-eso-ya-lo-sabia-nombre = Eso ya lo sabía
carta-eso-ya-lo-sabia-resumen = { $dano } de daño; más si acaba de hablar.
carta-eso-ya-lo-sabia-efecto = Haces { $dano } de daño, y { $extra } más si lo último que hizo el enemigo fue hablar.
carta-eso-ya-lo-sabia-sabor = Gracias por la información. Ya la tenía.

carta-queja-formal-nombre = Queja formal
carta-queja-formal-resumen = { $dano } de daño y { $burocracia } de Burocracia.
carta-queja-formal-efecto = Haces { $dano } de daño. El enemigo gana { $burocracia } de Burocracia.
carta-queja-formal-sabor = Por escrito, con copia y sello de entrada.

carta-toque-firme-nombre = Toque firme
carta-toque-firme-resumen = { $dano } de daño; gratis tras un bloqueo a tiempo.
carta-toque-firme-efecto = Haces { $dano } de daño. Te sale gratis si en el turno enemigo anterior bloqueaste un golpe a tiempo.

carta-chasquido-doble-nombre = Chasquido doble
carta-chasquido-doble-resumen = { $dano } de daño a todos; tu próximo ataque, { $extra } más.
carta-chasquido-doble-efecto = Haces { $dano } de daño a todos los enemigos. Tu próximo ataque hace { $extra } de daño más.

carta-dictado-voz-nombre = Dictado por voz
carta-dictado-voz-resumen = { $golpes ->
    [one] Un golpe de { $dano } al azar.
   *[other] { $golpes } golpes de { $dano } al azar.
}
carta-dictado-voz-efecto = { $golpes ->
    [one] Haces { $dano } de daño a un enemigo al azar.
   *[other] { $golpes } veces, haces { $dano } de daño a un enemigo al azar.
}
carta-dictado-voz-sabor = «Ataca al enemigo, punto». Escribe: «Ataca al enemigo coma punto».

carta-bastonazo-espinilla-nombre = Bastonazo en la espinilla
carta-bastonazo-espinilla-resumen = { $dano } de daño y { $vulnerable } de Vulnerable.
carta-bastonazo-espinilla-efecto = Haces { $dano } de daño. El enemigo gana { $vulnerable } de Vulnerable.
carta-bastonazo-espinilla-sabor = Sin querer. Bueno, un poco queriendo.

carta-contestar-audio-nombre = Contestar con un audio
carta-contestar-audio-resumen = { $dano } de daño por carta en tu mano.
carta-contestar-audio-efecto = Haces { $dano } de daño por cada carta que tengas en la mano. Tu saturación sube { $saturacion }.

carta-cruzar-sin-ayuda-nombre = Cruzar sin ayuda
carta-cruzar-sin-ayuda-resumen = { $dano } de daño; el doble si te arrastraban.
carta-cruzar-sin-ayuda-efecto = Haces { $dano } de daño a quien tú eliges. Si ibas Arrastrado, te sueltas y el daño base se dobla.
carta-cruzar-sin-ayuda-sabor = Gracias, pero sé cruzar.

carta-hoja-reclamaciones-nombre = Hoja de reclamaciones
carta-hoja-reclamaciones-resumen = Doblas su Burocracia.
carta-hoja-reclamaciones-efecto = { $extra ->
    [0] El enemigo gana tanta Burocracia como ya tenía.
   *[other] El enemigo gana tanta Burocracia como ya tenía, y { $extra } más.
}
carta-hoja-reclamaciones-sabor = Rellene en mayúsculas y en el recuadro que no encuentra.
carta-hoja-reclamaciones-sabor-es-419 = Llene en mayúsculas y en el recuadro que no encuentra.

carta-captura-pantalla-nombre = Captura de pantalla
carta-captura-pantalla-resumen = Daño igual a tu bloqueo.
carta-captura-pantalla-efecto = { $extra ->
    [0] Haces tanto daño como bloqueo tengas.
   *[other] Haces tanto daño como bloqueo tengas, y { $extra } más.
}

carta-hilo-viral-nombre = Hilo viral
carta-hilo-viral-resumen = { $burocracia } de Burocracia a todos; se contagia.
carta-hilo-viral-efecto = Todos los enemigos ganan { $burocracia } de Burocracia. Poder: cuando cae un enemigo con Burocracia, los demás ganan 3.
carta-hilo-viral-sabor = Abro hilo.

carta-pulsacion-rapida-nombre = Pulsación rápida
carta-pulsacion-rapida-resumen = { $dano } de daño por cada carta jugada antes.
carta-pulsacion-rapida-efecto = Haces { $dano } de daño por cada carta que ya has jugado este turno.

## Habilidades

carta-respirar-hondo-nombre = Respirar hondo
carta-respirar-hondo-resumen = { $bloqueo } de bloqueo; tu saturación baja { $saturacion }.
carta-respirar-hondo-efecto = Ganas { $bloqueo } de bloqueo. Tu saturación baja { $saturacion }.
carta-respirar-hondo-sabor = Por la nariz. Por la boca. Otra vez.

carta-contar-pasos-nombre = Contar los pasos
carta-contar-pasos-resumen = { $bloqueo } de bloqueo y Ventana doble.
carta-contar-pasos-efecto = Ganas { $bloqueo } de bloqueo y 1 de Ventana doble.
carta-contar-pasos-sabor = Doce pasos hasta la esquina. Siempre doce.

carta-mapa-mental-nombre = Mapa mental
carta-mapa-mental-resumen = { $n ->
    [one] Robas 1; si es un ataque, gratis.
   *[other] Robas { $n }; los ataques, gratis.
}
carta-mapa-mental-efecto = { $n ->
    [one] Robas una carta. Si es de ataque, te sale gratis este turno.
   *[other] Robas { $n } cartas. Las de ataque te salen gratis este turno.
}

carta-asistencia-aeropuerto-nombre = Asistencia en el aeropuerto
carta-asistencia-aeropuerto-resumen = { $bloqueo } de bloqueo, pero vas Arrastrado.
carta-asistencia-aeropuerto-efecto = Ganas { $bloqueo } de bloqueo y 1 de Arrastrado.
carta-asistencia-aeropuerto-sabor = Te llevan en volandas a la puerta de embarque. La equivocada.

carta-segunda-opinion-nombre = Segunda opinión
carta-segunda-opinion-resumen = Descartas 2 y robas { $n }.
carta-segunda-opinion-efecto = Descartas dos cartas de tu mano y robas { $n }.

carta-lectura-diagonal-nombre = Lectura en diagonal
carta-lectura-diagonal-resumen = { $n ->
    [one] Robas 1; tu saturación sube 1.
   *[other] Robas { $n }; tu saturación sube 1.
}
carta-lectura-diagonal-efecto = { $n ->
    [one] Robas una carta. Tu saturación sube 1.
   *[other] Robas { $n } cartas. Tu saturación sube 1.
}

carta-silenciar-notificaciones-nombre = Silenciar notificaciones
carta-silenciar-notificaciones-resumen = { $bloqueo } de bloqueo; agotas un Ruido.
carta-silenciar-notificaciones-efecto = Ganas { $bloqueo } de bloqueo. Agotas una carta de Ruido de tu mano o, si no hay, de tu descarte.

carta-apagar-pantalla-nombre = Apagar la pantalla
carta-apagar-pantalla-resumen = { $energia } de energía el próximo turno.
carta-apagar-pantalla-efecto = Ganas { $energia } de Energía guardada.
carta-apagar-pantalla-sabor = Total, la batería dura el doble.

carta-no-molestar-nombre = No molestar
carta-no-molestar-resumen = { $bloqueo } de bloqueo y No molestar.
carta-no-molestar-efecto = Ganas { $bloqueo } de bloqueo y 1 de No molestar.

carta-cola-preferente-nombre = Cola preferente
carta-cola-preferente-resumen = { $energia } de energía.
carta-cola-preferente-efecto = Ganas { $energia } de energía. Agotar.
carta-cola-preferente-sabor = Un derecho, no un favor.

carta-etiqueta-braille-nombre = Etiqueta en braille
carta-etiqueta-braille-resumen = Una carta de tu mano cuesta 1 menos.
carta-etiqueta-braille-efecto = Eliges una carta de tu mano: cuesta 1 menos hasta que acabe el combate.
carta-etiqueta-braille-sabor = Seis puntos y todo está en su sitio.

carta-que-te-describan-nombre = Que te lo describan
carta-que-te-describan-resumen = Oyes sus próximas intenciones; { $debil } de Débil.
carta-que-te-describan-efecto = Oyes también las dos intenciones siguientes del enemigo. El enemigo gana { $debil } de Débil.

carta-paciencia-santo-nombre = Paciencia de santo
carta-paciencia-santo-resumen = { $bloqueo } de bloqueo.
carta-paciencia-santo-efecto = Ganas { $bloqueo } de bloqueo.
carta-paciencia-santo-sabor = La tercera vez que te preguntan si necesitas ayuda en el mismo pasillo.

carta-eco-pasillo-nombre = Eco del pasillo
carta-eco-pasillo-resumen = Tu próxima carta se repite.
carta-eco-pasillo-efecto = Ganas 1 de Eco. Agotar.

## Poderes

carta-oido-selectivo-nombre = Oído selectivo
carta-oido-selectivo-resumen = Cada turno agotas un Ruido y haces { $dano } a todos.
carta-oido-selectivo-efecto = Poder. Al empezar cada turno agotas una carta de Ruido de tu mano y haces { $dano } de daño a todos los enemigos.
carta-oido-selectivo-sabor = No oyes el jaleo. Oyes justo lo que importa.

carta-ley-memoria-nombre = Ley con memoria
carta-ley-memoria-resumen = La Burocracia que pones, { $extra } más.
carta-ley-memoria-efecto = Poder. Cada vez que un enemigo gana Burocracia, gana { $extra } más.

carta-orientacion-movilidad-nombre = Orientación y movilidad
carta-orientacion-movilidad-resumen = Bloqueos a tiempo dan Destreza, hasta { $max }.
carta-orientacion-movilidad-efecto = Poder. Cada golpe de ritmo que bloqueas a tiempo te da 1 de Destreza, hasta { $max } en el combate.
carta-orientacion-movilidad-sabor = Lo que aprendiste en el curso, paso a paso.

carta-coraza-sarcasmo-nombre = Coraza de sarcasmo
carta-coraza-sarcasmo-resumen = Tras cada ataque, { $bloqueo } de bloqueo.
carta-coraza-sarcasmo-efecto = Poder. Cada vez que juegas una carta de ataque ganas { $bloqueo } de bloqueo.

carta-rutina-siempre-nombre = La rutina de siempre
carta-rutina-siempre-resumen = Si el turno anterior jugaste 3 cartas, robas 2 más.
carta-rutina-siempre-efecto = { $energia ->
    [0] Poder. Si el turno anterior jugaste exactamente 3 cartas, robas 2 cartas más.
   *[other] Poder. Si el turno anterior jugaste exactamente 3 cartas, robas 2 cartas más y ganas { $energia } de energía.
}

carta-modo-exploracion-nombre = Modo exploración
carta-modo-exploracion-resumen = Cada turno puedes jugar gratis la carta de arriba.
carta-modo-exploracion-efecto = Poder. Al empezar cada turno oyes la carta de arriba de tu mazo de robo: la juegas gratis o la descartas.

carta-comunidad-nombre = Comunidad
carta-comunidad-resumen = Cada turno, un Consejo del grupo.
carta-comunidad-efecto = Poder. Al empezar cada turno te llega a la mano un Consejo del grupo.
carta-comunidad-sabor = Nadie sabe más de esto que quien lo vive.
