### Bichos: las cartas de los enemigos que fichas tras vencerlos, y las tres
### leyendas de los jefes.

carta-bicho-spam-nombre = Spam a tu favor
carta-bicho-spam-resumen = { $dano } de daño, más por cada Ruido que agotas.
carta-bicho-spam-efecto = Agotas el Ruido de tu mano. Haces { $dano } de daño, y { $extra } más por cada carta agotada así.
carta-bicho-spam-sabor = Ahora reenvía para ti.

carta-bicho-pregunton-nombre = La pregunta de vuelta
carta-bicho-pregunton-resumen = Aturdes al enemigo; recupera { $curacion } de vida.
carta-bicho-pregunton-efecto = El enemigo queda Aturdido pensando la respuesta, y recupera hasta { $curacion } de vida.
carta-bicho-pregunton-sabor = ¿Y tú cómo sabes que eres vidente?

carta-bicho-audionotero-nombre = Audio eterno
carta-bicho-audionotero-resumen = { $total } de daño; crece en tu mano.
carta-bicho-audionotero-efecto = Retener. Haces { $dano } de daño, y { $extra } más por cada turno que acabó en tu mano. Ahora, { $total }.
carta-bicho-audionotero-sabor = Él sigue grabando. Tú sigues esperando.

carta-bicho-boton-nombre = Botón misterioso
carta-bicho-boton-resumen = Daño, bloqueo o cartas: quién sabe.
carta-bicho-boton-efecto = { $n ->
    [one] Nadie sabe qué hace hasta pulsarlo: { $dano } de daño, { $bloqueo } de bloqueo o robar una carta, al azar.
   *[other] Nadie sabe qué hace hasta pulsarlo: { $dano } de daño, { $bloqueo } de bloqueo o robar { $n } cartas, al azar.
}
carta-bicho-boton-sabor = Sigue sin etiqueta, pero ahora es tuyo.

carta-bicho-administrador-nombre = Permisos de administración
carta-bicho-administrador-resumen = { $turnos ->
    [one] Lo silencias un turno; { $bloqueo } de bloqueo.
   *[other] Lo silencias { $turnos } turnos; { $bloqueo } de bloqueo.
}
carta-bicho-administrador-efecto = El enemigo gana { $turnos } de Silenciado. Ganas { $bloqueo } de bloqueo.
carta-bicho-administrador-sabor = Ahora las normas las pones tú.

carta-bicho-captcha-nombre = No soy un robot
carta-bicho-captcha-resumen = { $n } de Esquiva.
carta-bicho-captcha-efecto = Ganas { $n } de Esquiva. Agotar.
carta-bicho-captcha-sabor = Marca todas las casillas con semáforos. Todas. Sí, esa también.

carta-bicho-notificaciones-nombre = Notificación insistente
carta-bicho-notificaciones-resumen = 3 golpes de { $dano } al azar; vuelve si tumba a alguien.
carta-bicho-notificaciones-efecto = Tres veces, haces { $dano } de daño a un enemigo al azar. Si tumba a alguno, vuelve a tu mano.
carta-bicho-notificaciones-sabor = Ding.

carta-bicho-bot-atencion-nombre = Le paso con un agente
carta-bicho-bot-atencion-resumen = Barajas tu mano y robas una más.
carta-bicho-bot-atencion-efecto = Tu mano vuelve al mazo de robo, lo barajas y robas una carta más de las que tenías.
carta-bicho-bot-atencion-sabor = Su llamada es importante para nosotros. Sobre todo la suya.

carta-bicho-confirmo-nombre = Confirmo también
carta-bicho-confirmo-resumen = { $dano } de daño, más por cada carta jugada antes.
carta-bicho-confirmo-efecto = Haces { $dano } de daño, y { $extra } más por cada carta que ya has jugado este turno.

carta-bicho-firma-nombre = Firma con logotipo
carta-bicho-firma-resumen = { $bloqueo } de bloqueo por carta en tu mano.
carta-bicho-firma-efecto = Ganas { $bloqueo } de bloqueo por cada carta que tengas en la mano.
carta-bicho-firma-sabor = Antes de imprimir este mensaje, piense en su bloqueo.

carta-bicho-rar-nombre = Archivo descomprimido
carta-bicho-rar-resumen = { $energia } de energía; robas { $n }.
carta-bicho-rar-efecto = { $n ->
    [one] Ganas { $energia } de energía y robas una carta. Agotar.
   *[other] Ganas { $energia } de energía y robas { $n } cartas. Agotar.
}

carta-bicho-no-va-nombre = A mí tampoco me va
carta-bicho-no-va-resumen = { $dano } de daño y { $debil } de Débil.
carta-bicho-no-va-efecto = Haces { $dano } de daño. El enemigo gana { $debil } de Débil.

carta-bicho-agarrabrazos-nombre = Te llevo del brazo
carta-bicho-agarrabrazos-resumen = Lo arrastras; { $bloqueo } de bloqueo.
carta-bicho-agarrabrazos-efecto = El enemigo gana 1 de Arrastrado: su próximo ataque golpea a otro. Ganas { $bloqueo } de bloqueo.
carta-bicho-agarrabrazos-sabor = A ver qué le parece.

carta-bicho-admirador-nombre = Eres un ejemplo
carta-bicho-admirador-resumen = { $vulnerable } de Vulnerable a todos; te llega un Ruido.
carta-bicho-admirador-efecto = Todos los enemigos ganan { $vulnerable } de Vulnerable. Te llega a la mano una carta de Ruido.

carta-bicho-patinete-nombre = Patinete en la acera
carta-bicho-patinete-resumen = { $espinas } de Espinas.
carta-bicho-patinete-efecto = Ganas { $espinas } de Espinas.
carta-bicho-patinete-sabor = Ahora el obstáculo eres tú.

carta-bicho-bastonero-nombre = Barrido al compás
carta-bicho-bastonero-resumen = 3 golpes de ritmo a todos.
carta-bicho-bastonero-efecto = Ritmo: pulsa 3 veces al compás. Cada golpe hace { $dano } de daño a todos los enemigos, { $extra } más si es a tiempo.

carta-bicho-tocaperros-nombre = No toques al perro
carta-bicho-tocaperros-resumen = { $debil } de Débil; robas 1.
carta-bicho-tocaperros-efecto = El enemigo gana { $debil } de Débil. Robas una carta.
carta-bicho-tocaperros-sabor = Está trabajando. Tú también.

carta-bicho-semaforo-nombre = Semáforo en verde
carta-bicho-semaforo-resumen = 2 de Doble daño.
carta-bicho-semaforo-efecto = { $fragil ->
    [0] Ganas 2 de Doble daño. Agotar.
   *[other] Ganas 2 de Doble daño. Cuando se te acabe, ganas { $fragil } de Frágil. Agotar.
}

carta-bicho-conductor-nombre = Parada solicitada
carta-bicho-conductor-resumen = El próximo ataque pasa de largo.
carta-bicho-conductor-efecto = Ganas 1 de Pasa de largo: el próximo ataque enemigo no te toca.

carta-bicho-curandero-nombre = Remedio casero
carta-bicho-curandero-resumen = Recuperas { $curacion } de vida.
carta-bicho-curandero-efecto = Recuperas { $curacion } de vida. Agotar.
carta-bicho-curandero-sabor = Este sí funciona: es una tila.
carta-bicho-curandero-sabor-es-419 = Este sí funciona: es un té de tila.

carta-bicho-terraza-nombre = Sillas apiladas
carta-bicho-terraza-resumen = { $bloqueo } de bloqueo y { $espinas } de Espinas.
carta-bicho-terraza-efecto = Ganas { $bloqueo } de bloqueo y { $espinas } de Espinas.

carta-bicho-aeropuerto-nombre = Asistencia no pedida
carta-bicho-aeropuerto-resumen = Aturdes al enemigo.
carta-bicho-aeropuerto-efecto = { $arrastrado ->
    [0] El enemigo queda Aturdido.
   *[other] El enemigo queda Aturdido, pero tú ganas { $arrastrado } de Arrastrado.
}

carta-bicho-captador-nombre = ¿Tienes un minuto?
carta-bicho-captador-resumen = { $energia } de energía el próximo turno.
carta-bicho-captador-efecto = Ganas { $energia } de Energía guardada.
carta-bicho-captador-sabor = Ahora el minuto es tuyo.

carta-bicho-perro-suelto-nombre = Ladridos al compás
carta-bicho-perro-suelto-resumen = 4 golpes de ritmo.
carta-bicho-perro-suelto-efecto = Ritmo: pulsa 4 veces al compás. Cada golpe hace { $dano } de daño, { $extra } más si es a tiempo.

carta-bicho-gps-nombre = Recalculando ruta
carta-bicho-gps-resumen = Tu descarte vuelve al mazo de robo; robas { $n }.
carta-bicho-gps-efecto = { $n ->
    [one] Tu descarte vuelve al mazo de robo, lo barajas y robas una carta.
   *[other] Tu descarte vuelve al mazo de robo, lo barajas y robas { $n } cartas.
}

carta-bicho-experto-nombre = Corrección de experto
carta-bicho-experto-resumen = Los enemigos pierden { $fuerza } de Fuerza este turno.
carta-bicho-experto-efecto = Todos los enemigos pierden { $fuerza } de Fuerza temporal. Tu saturación sube { $saturacion }.
carta-bicho-experto-sabor = En realidad, técnicamente, si me permites.

carta-bicho-vendedor-nombre = Devolución del dinero
carta-bicho-vendedor-resumen = { $oro } de oro.
carta-bicho-vendedor-efecto = Ganas { $oro } de oro. Agotar.

carta-bicho-velocista-nombre = Sprint final
carta-bicho-velocista-resumen = { $dano } de daño dos veces; robas 1.
carta-bicho-velocista-efecto = Haces { $dano } de daño dos veces. Robas una carta.

carta-bicho-overlay-nombre = Widget de accesibilidad
carta-bicho-overlay-resumen = { $turnos ->
    [one] { $bloqueo } de bloqueo en tu próximo turno.
   *[other] { $bloqueo } de bloqueo en tus { $turnos } próximos turnos.
}
carta-bicho-overlay-efecto = Tu Overlay pasa a { $bloqueo } y ganas { $turnos } de Turnos de overlay: al empezar cada uno de esos turnos ganas ese bloqueo.
carta-bicho-overlay-sabor = Por fin un overlay que hace algo útil.

carta-bicho-comite-nombre = Acta de la reunión
carta-bicho-comite-resumen = Descartas tu mano; { $bloqueo } de bloqueo por carta.
carta-bicho-comite-efecto = Descartas tu mano y ganas { $bloqueo } de bloqueo por cada carta descartada.

carta-bicho-influencer-nombre = Colaboración pagada
carta-bicho-influencer-resumen = Le robas bloqueo.
carta-bicho-influencer-efecto = { $todo ->
    [0] Le robas al enemigo la mitad de su bloqueo.
   *[other] Le robas al enemigo todo su bloqueo.
}

carta-bicho-ponente-nombre = Diapositiva ochenta y siete
carta-bicho-ponente-resumen = { $burocracia } de Burocracia a todos.
carta-bicho-ponente-efecto = Todos los enemigos ganan { $burocracia } de Burocracia. Tu saturación sube 1.

carta-bicho-startup-nombre = Ronda de inversión
carta-bicho-startup-resumen = { $fuerza } de Fuerza; pagas hasta { $oro } de oro.
carta-bicho-startup-efecto = Ganas { $fuerza } de Fuerza. Pagas { $oro } de oro, o lo que tengas.

carta-bicho-networking-nombre = Tarjeta de visita
carta-bicho-networking-resumen = Un ataque al azar, gratis.
carta-bicho-networking-efecto = Te llega a la mano un ataque común al azar, gratis este turno.

carta-bicho-descriptor-nombre = Descripción detallada
carta-bicho-descriptor-resumen = Oyes lo que harán después; robas { $n }.
carta-bicho-descriptor-efecto = { $n ->
    [one] De cada enemigo oyes también su intención siguiente. Robas una carta.
   *[other] De cada enemigo oyes también su intención siguiente. Robas { $n } cartas.
}

carta-bicho-aplaudidor-nombre = Aplauso de pie
carta-bicho-aplaudidor-resumen = { $fuerza } de Fuerza este turno; robas 1.
carta-bicho-aplaudidor-efecto = Ganas { $fuerza } de Fuerza temporal. Robas una carta.
carta-bicho-aplaudidor-sabor = Esta vez el aplauso te lo has ganado.

## Leyendas

carta-leyenda-cadena-nombre = Leyenda de la Cadena
carta-leyenda-cadena-resumen = { $n ->
    [one] Un Reenvío a tu mano.
   *[other] { $n } Reenvíos a tu mano.
}
carta-leyenda-cadena-efecto = { $n ->
    [one] Te llega a la mano una carta de Reenvío.
   *[other] Te llegan a la mano { $n } cartas de Reenvío.
}
carta-leyenda-cadena-sabor = Ahora la cadena la empiezas tú.

carta-leyenda-obra-nombre = Leyenda de la Obra
carta-leyenda-obra-resumen = 5 golpes de ritmo.
carta-leyenda-obra-efecto = Ritmo: pulsa 5 veces al compás. Cada golpe hace { $dano } de daño, { $extra } más si es a tiempo.
carta-leyenda-obra-sabor = El martillo neumático, por fin en tus manos.

carta-leyenda-actualizacion-nombre = Leyenda de la Actualización
carta-leyenda-actualizacion-resumen = Instalada al { $progreso } por ciento.
carta-leyenda-actualizacion-efecto = Retener. Cada turno que empieza en tu mano se instala un poco más. Al jugarla hace { $dano } de daño a todos por cada cuarto instalado.
carta-leyenda-actualizacion-sabor = Se reiniciará cuando menos te lo esperes.
