### Primer juego de cartas: las recompensas y la tienda de toda la partida.

## Ataques

carta-barrido-baston-nombre = Barrido de bastón
carta-barrido-baston-resumen = { $dano } de daño a todos.
carta-barrido-baston-efecto = Haces { $dano } de daño a todos los enemigos.
carta-barrido-baston-sabor = De lado a lado, como te enseñaron.

carta-eco-chasquido-nombre = Chasquido de ecolocalización
carta-eco-chasquido-resumen = { $dano } de daño; tu próximo ataque, { $extra } más.
carta-eco-chasquido-efecto = Haces { $dano } de daño. Tu próximo ataque hace { $extra } de daño más.
carta-eco-chasquido-sabor = Clic. La pared está ahí. Clic. Y el enemigo, justo delante.

carta-atajo-teclado-nombre = Atajo de teclado
carta-atajo-teclado-resumen = { $dano } de daño; si es tu primera carta, robas 1.
carta-atajo-teclado-efecto = Haces { $dano } de daño. Si es la primera carta que juegas este turno, robas una carta.
carta-atajo-teclado-sabor = Control, alt, y a otra cosa.

carta-comentario-sarcastico-nombre = Comentario sarcástico
carta-comentario-sarcastico-resumen = { $dano } de daño y { $debil } de Débil.
carta-comentario-sarcastico-efecto = Haces { $dano } de daño. El enemigo gana { $debil } de Débil.
carta-comentario-sarcastico-sabor = —¿Cómo sabes que es tu casa? —Por el olor a pregunta tonta.

carta-audio-un-segundo-nombre = Audio de un segundo
carta-audio-un-segundo-resumen = { $dano } de daño.
carta-audio-un-segundo-efecto = Haces { $dano } de daño. Agotar.
carta-audio-un-segundo-sabor = El único audio que todo el mundo escucha entero.

carta-pasale-enlace-nombre = Pásale el enlace
carta-pasale-enlace-resumen = { $dano } de daño; aturdes a quien pregunta.
carta-pasale-enlace-efecto = Haces { $dano } de daño. Si el enemigo te estaba preguntando algo, queda Aturdido leyendo.

carta-choque-bastones-nombre = Choque de bastones
carta-choque-bastones-resumen = { $dano } de daño, dos veces.
carta-choque-bastones-efecto = Haces { $dano } de daño dos veces.
carta-choque-bastones-sabor = Dos bastones se cruzan en la acera. Perdón, perdón.

carta-velocidad-cien-nombre = Lector a toda velocidad
carta-velocidad-cien-resumen = 4 golpes de { $dano }; tu saturación sube { $saturacion }.
carta-velocidad-cien-efecto = Haces { $dano } de daño cuatro veces. Tu saturación sube { $saturacion }.
carta-velocidad-cien-sabor = A velocidad cien, el lector suena a pájaro. Tú lo entiendes todo.

carta-leete-manual-nombre = Léete el manual
carta-leete-manual-resumen = Daño por cada carta de tu descarte.
carta-leete-manual-efecto = { $extra ->
    [0] Haces tanto daño como cartas tengas en el descarte.
   *[other] Haces tanto daño como cartas tengas en el descarte, y { $extra } más.
}

carta-sarcasmo-experto-nombre = Sarcasmo de experto
carta-sarcasmo-experto-resumen = { $dano } de daño; tu saturación sube { $saturacion }.
carta-sarcasmo-experto-efecto = Haces { $dano } de daño. Tu saturación sube { $saturacion }.

carta-bloquear-reportar-nombre = Bloquear y reportar
carta-bloquear-reportar-resumen = { $dano } de daño.
carta-bloquear-reportar-efecto = Haces { $dano } de daño. Agotar.
carta-bloquear-reportar-sabor = El botón más satisfactorio de internet.

carta-nada-sin-nosotros-nombre = Nada sobre nosotros sin nosotros
carta-nada-sin-nosotros-resumen = A todos, { $dano } por cada enemigo en pie.
carta-nada-sin-nosotros-efecto = Golpeas a cada enemigo con { $dano } de daño por cada enemigo en pie. Los del comité reciben { $extra } más.
carta-nada-sin-nosotros-sabor = Un lema viejo que sigue haciendo falta.

## Habilidades

carta-modo-avion-nombre = Modo avión
carta-modo-avion-resumen = { $bloqueo } de bloqueo; agotas el Ruido de tu mano.
carta-modo-avion-efecto = Ganas { $bloqueo } de bloqueo. Agotas todas las cartas de Ruido de tu mano.
carta-modo-avion-sabor = Ni llamadas, ni mensajes, ni grupos. Silencio.

carta-dejar-visto-nombre = Dejar en visto
carta-dejar-visto-resumen = { $bloqueo } de bloqueo y Dejar en visto.
carta-dejar-visto-efecto = Ganas { $bloqueo } de bloqueo y 1 de Dejar en visto.

carta-hacerte-sueco-nombre = Hacerte el sueco
carta-hacerte-sueco-resumen = { $bloqueo } de bloqueo; no oyes las preguntas.
carta-hacerte-sueco-efecto = Ganas { $bloqueo } de bloqueo y 1 de Desentendido. Anulas las preguntas en curso y agotas tus cartas de Explicar.

carta-ya-lo-se-nombre = Ya lo sé
carta-ya-lo-se-resumen = { $bloqueo } de bloqueo; más si te preguntan.
carta-ya-lo-se-efecto = Ganas { $bloqueo } de bloqueo, y { $extra } más si algún enemigo te pregunta algo o te ofrece ayuda.
carta-ya-lo-se-sabor = Sí, hay semáforos que suenan. Sí, ya lo sé.

carta-baston-plegable-nombre = Bastón plegable
carta-baston-plegable-resumen = { $bloqueo } de bloqueo. Retener.
carta-baston-plegable-efecto = Ganas { $bloqueo } de bloqueo. Retener.
carta-baston-plegable-sabor = Cuatro tramos, un elástico y mucho carácter.

carta-navegar-encabezados-nombre = Navegar por encabezados
carta-navegar-encabezados-resumen = Pasas un ataque de tu mazo de robo a tu mano.
carta-navegar-encabezados-efecto = Eliges una carta de ataque de tu mazo de robo y la pasas a tu mano.
carta-navegar-encabezados-sabor = Pulsa hache hasta llegar a lo que buscas.

carta-etiquetar-boton-nombre = Etiquetar el botón
carta-etiquetar-boton-resumen = Revelas su intención; { $vulnerable } de Vulnerable.
carta-etiquetar-boton-efecto = Le pones texto alternativo: revelas la intención oculta del enemigo, que gana { $vulnerable } de Vulnerable.

carta-hacerte-ocupado-nombre = Hacerte el ocupado
carta-hacerte-ocupado-resumen = { $bloqueo } de bloqueo.
carta-hacerte-ocupado-efecto = Ganas { $bloqueo } de bloqueo. Agotar.
carta-hacerte-ocupado-sabor = Finges una llamada importantísima.

carta-perro-guia-nombre = Perro guía
carta-perro-guia-resumen = { $bloqueo } de bloqueo; te libra de ir Arrastrado.
carta-perro-guia-efecto = Ganas { $bloqueo } de bloqueo y dejas de ir Arrastrado.
carta-perro-guia-sabor = No lo toques: está trabajando.

carta-videollamada-auxilio-nombre = Videollamada de auxilio
carta-videollamada-auxilio-resumen = { $n ->
    [one] Oyes la primera carta de tu mazo de robo y te la quedas.
   *[other] Oyes { $n } cartas de tu mazo de robo y te quedas una.
}
carta-videollamada-auxilio-efecto = { $n ->
    [one] Oyes la primera carta de tu mazo de robo y la pasas a tu mano.
   *[other] Oyes las { $n } primeras cartas de tu mazo de robo y pasas una a tu mano.
}
carta-videollamada-auxilio-sabor = —Un poco a la izquierda. No, tu otra izquierda.

carta-silenciar-grupo-nombre = Silenciar el grupo
carta-silenciar-grupo-resumen = Agotas el Ruido; tu saturación baja { $saturacion }.
carta-silenciar-grupo-efecto = Agotas el Ruido de tu mano y de tu descarte, y tu saturación baja { $saturacion }. Las notificaciones quedan Aturdidas.
carta-silenciar-grupo-sabor = Silenciar durante un año. Confirmar.

carta-reiniciar-lector-nombre = Reiniciar el lector
carta-reiniciar-lector-resumen = Mano nueva y saturación a cero.
carta-reiniciar-lector-efecto = Descartas tu mano y robas otras tantas cartas. Tu saturación baja a 0. Agotar.
carta-reiniciar-lector-sabor = ¿Has probado a apagarlo y encenderlo?

## Poderes

carta-paciencia-infinita-nombre = Paciencia infinita
carta-paciencia-infinita-resumen = Al acabar cada turno, { $bloqueo } de bloqueo.
carta-paciencia-infinita-efecto = Poder. Al acabar cada uno de tus turnos ganas { $bloqueo } de bloqueo.

carta-oido-absoluto-nombre = Oído absoluto
carta-oido-absoluto-resumen = Cada bloqueo a tiempo hace { $dano } de daño.
carta-oido-absoluto-efecto = Poder. Cada golpe de un ataque de ritmo que bloqueas a tiempo le hace { $dano } de daño al atacante.

carta-cortina-pantalla-nombre = Cortina de pantalla
carta-cortina-pantalla-resumen = { $bloqueo } de bloqueo cada turno; nada de Vulnerable.
carta-cortina-pantalla-efecto = Poder. Al empezar cada turno ganas { $bloqueo } de bloqueo, y no te pueden volver Vulnerable.
carta-cortina-pantalla-sabor = La pantalla apagada, y tú a lo tuyo.

carta-sarcasmo-cronico-nombre = Sarcasmo crónico
carta-sarcasmo-cronico-resumen = Quien te sature recibe { $dano } de daño.
carta-sarcasmo-cronico-efecto = Poder. Cada vez que un enemigo te sube la saturación, recibe { $dano } de daño.

carta-verbosidad-minima-nombre = Verbosidad mínima
carta-verbosidad-minima-resumen = Tu saturación sube 1 menos.
carta-verbosidad-minima-efecto = Poder. Todo lo que te sube la saturación, te la sube 1 menos.
carta-verbosidad-minima-sabor = El lector dice lo justo. Por fin.

carta-tiflotecnologia-punta-nombre = Tiflotecnología punta
carta-tiflotecnologia-punta-resumen = Robas una carta más cada turno.
carta-tiflotecnologia-punta-efecto = { $energia ->
    [0] Poder. Al empezar cada turno robas una carta más.
   *[other] Poder. Al empezar cada turno robas una carta más, y tu próximo turno empieza con { $energia } de energía más.
}
carta-tiflotecnologia-punta-sabor = Cuesta lo que un coche pequeño, pero lee lo que le echen.
carta-tiflotecnologia-punta-sabor-es-419 = Cuesta lo que un auto pequeño, pero lee lo que le pongan.
