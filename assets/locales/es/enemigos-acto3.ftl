### Enemigos del tercer acto: congresos, oficinas y redes.

## El Experto

enemigo-experto-nombre = El Experto en accesibilidad
enemigo-experto-desc = Te examina sobre tu propia discapacidad. Si aciertas sus preguntas, pierde Fuerza y tú respiras.
enemigo-experto-aparece = Alguien carraspea: «Yo de esto sé mucho».
enemigo-experto-muerte = El Experto se va a dar una charla sobre lo que ha aprendido hoy.
enemigo-experto-accion-hilo = Hilo explicativo, { $saturacion } de saturación y un examen
enemigo-experto-accion-correccion = Corrección, { $dano } de daño
enemigo-experto-accion-hilo-frase-1 = Abro hilo sobre cómo vives tú tu vida.
enemigo-experto-accion-hilo-frase-2 = Te voy a hacer una pregunta fácil, para ver si lo sabes.
enemigo-experto-accion-correccion-frase-1 = En realidad, técnicamente, no es así.
enemigo-experto-examen-acierto = ¡Correcto! El Experto pierde Fuerza y tu saturación baja.
enemigo-experto-examen-fallo = Incorrecto, según él. Tu saturación sube y pierdes energía.
enemigo-experto-examen-salto = Te saltas la pregunta. Lo apunta como fallo: tu saturación sube y pierdes energía.

enemigo-experto-examen-1-pregunta = Primera pregunta: ¿qué necesita un botón para que un lector de pantalla lo anuncie bien?
enemigo-experto-examen-1-respuesta-a = Un color más llamativo.
enemigo-experto-examen-1-respuesta-b = Una etiqueta con texto.
enemigo-experto-examen-1-respuesta-c = Parpadear.
enemigo-experto-examen-2-pregunta = Segunda pregunta: ¿cuál es la mejor forma de ayudar a una persona ciega a cruzar?
enemigo-experto-examen-2-respuesta-a = Cogerla del brazo sin avisar.
enemigo-experto-examen-2-respuesta-a-es-419 = Agarrarla del brazo sin avisar.
enemigo-experto-examen-2-respuesta-b = Gritarle «¡cuidado!» desde lejos.
enemigo-experto-examen-2-respuesta-c = Preguntarle si quiere ayuda.
enemigo-experto-examen-3-pregunta = Tercera pregunta: ¿para qué sirve la versión de audio de un captcha?
enemigo-experto-examen-3-respuesta-a = Para que quien no ve las imágenes también pueda pasarlo.
enemigo-experto-examen-3-respuesta-b = Para poner música de espera.
enemigo-experto-examen-3-respuesta-c = Para mandar audios de la tía.

## El Vendedor

enemigo-vendedor-nombre = El Vendedor
enemigo-vendedor-desc = Te vende una suscripción que no necesitas. Si no lo paras antes de su oferta final, la Suscripción se queda en tu mazo para siempre.
enemigo-vendedor-aparece = «¡Tengo justo lo que necesitas!».
enemigo-vendedor-muerte = El Vendedor se va sin cerrar la venta.
enemigo-vendedor-accion-oferta = { $turnos ->
    [one] Oferta por tiempo limitado: un turno
   *[other] Oferta por tiempo limitado: { $turnos } turnos
}
enemigo-vendedor-accion-oferta-final = Oferta final: te cuela una Suscripción para siempre
enemigo-vendedor-accion-demostracion = Demostración: te cobra { $oro } de oro o te hace { $dano } de daño
enemigo-vendedor-accion-garantia = Garantía, { $bloqueo } de bloqueo
enemigo-vendedor-accion-oferta-frase-1 = Solo hoy, y solo para ti.
enemigo-vendedor-accion-oferta-final-frase-1 = Firma aquí. Bueno, ya firmo yo por ti.
enemigo-vendedor-accion-demostracion-frase-1 = Mira qué bien funciona. Bueno, tú no lo ves, pero funciona.

## El Velocista

enemigo-velocista-nombre = El Velocista
enemigo-velocista-desc = Habla tan rápido que no da tiempo a entenderlo. Golpea dos veces cada turno.
enemigo-velocista-aparece = Alguien llega sin aliento y hablando ya.
enemigo-velocista-muerte = El Velocista se va tan rápido como vino.
enemigo-velocista-accion-doble = Todo de golpe, { $golpes } golpes de { $dano }
enemigo-velocista-accion-doble-frase-1 = Rápido, rápido, que no tengo tiempo.

## El Overlay

enemigo-overlay-nombre = El Overlay
enemigo-overlay-desc = Un widget que promete arreglar la accesibilidad de la web y la tapa entera. Gana bloqueo cada turno; si le revelas la intención, lo desmontas un rato.
enemigo-overlay-aparece = Aparece un botón flotante con un muñequito.
enemigo-overlay-muerte = Desinstalas el Overlay. La página vuelve a leerse.
enemigo-overlay-accion-widget = { $n ->
    [one] Instalación: { $bloqueo } de bloqueo cada turno y una carta de Ruido
   *[other] Instalación: { $bloqueo } de bloqueo cada turno y { $n } cartas de Ruido
}
enemigo-overlay-accion-ventana = Ventana emergente, { $dano } de daño
enemigo-overlay-accion-auditoria = Autoauditoría: se cura { $vida }
enemigo-overlay-accion-widget-frase-1 = Accesibilidad en un clic. En el clic que tú no encuentras.
enemigo-overlay-accion-auditoria-frase-1 = Según mi propia auditoría, soy perfecto.
enemigo-overlay-etiquetado = { $turnos ->
    [one] ¡Le quitas la careta! Pierde su bloqueo durante su próximo turno.
   *[other] ¡Le quitas la careta! Pierde su bloqueo durante { $turnos } de sus turnos.
}

## El Comité

enemigo-comite-nombre = El Comité de accesibilidad
enemigo-comite-presidencia-nombre = La Presidencia del comité
enemigo-comite-presidencia-desc = Preside el comité de accesibilidad. Ninguno de sus miembros la necesita.
enemigo-comite-secretaria-nombre = La Secretaría del comité
enemigo-comite-secretaria-desc = Levanta acta de todo lo que se decide sin ti.
enemigo-comite-consultoria-nombre = La Consultoría del comité
enemigo-comite-consultoria-desc = Cobra por contarle al comité lo que tú le dirías gratis.
enemigo-comite-aparece = Alguien del comité toma asiento.
enemigo-comite-muerte = Alguien del comité abandona la sala.
enemigo-comite-presidencia-muerte = La Presidencia levanta la sesión.
enemigo-comite-accion-decision = Decisión sobre ti sin ti, { $dano } de daño
enemigo-comite-accion-reunion = Otra reunión: el comité se reparte { $vida } de vida
enemigo-comite-accion-acta = Acta: cada miembro gana { $bloqueo } de bloqueo
enemigo-comite-accion-decision-frase-1 = Se aprueba por unanimidad. De los presentes.
enemigo-comite-accion-reunion-frase-1 = Propongo una reunión para fijar la próxima reunión.
enemigo-comite-nada-sin-nosotros = Nada sobre nosotros sin nosotros. El comité por fin te escucha.

## La Influencer

enemigo-influencer-nombre = La Influencer
enemigo-influencer-desc = Graba su buena acción del día contigo de protagonista. Te roba el bloqueo para el vídeo.
enemigo-influencer-aparece = «¡Hola, familia! Hoy vamos a ayudar a una persona ciega».
enemigo-influencer-muerte = La Influencer corta la emisión. Se le acabó la batería.
enemigo-influencer-accion-video = Vídeo contigo: te roba la mitad de tu bloqueo
enemigo-influencer-accion-fondo = De fondo para el vídeo, { $dano } de daño
enemigo-influencer-accion-likes = Petición de me gusta: cada enemigo gana { $n } de Fuerza
enemigo-influencer-accion-video-frase-1 = Sonríe, que estás saliendo.
enemigo-influencer-accion-likes-frase-1 = Si os ha emocionado, ya sabéis: me gusta y compartid.
enemigo-influencer-accion-likes-frase-1-es-419 = Si les ha emocionado, ya saben: me gusta y compartan.
enemigo-influencer-roba-bloqueo = Te roba { $bloqueo } de bloqueo para el vídeo.

## El Ponente

enemigo-ponente-nombre = El Ponente
enemigo-ponente-desc = Da una charla de 87 diapositivas sin describir ninguna. Nunca sabes qué viene ahora.
enemigo-ponente-aparece = Alguien golpea el micrófono: «¿Se me oye?».
enemigo-ponente-muerte = Fin de la charla. Aplausos de alivio.
enemigo-ponente-intencion-oculta = Una diapositiva que no describe
enemigo-ponente-accion-diapositiva = Diapositiva { $n }, { $dano } de daño y { $saturacion } de saturación
enemigo-ponente-accion-preguntas = { $n ->
    [one] Turno de preguntas, una carta de Ruido y { $saturacion } de saturación
   *[other] Turno de preguntas, { $n } cartas de Ruido y { $saturacion } de saturación
}
enemigo-ponente-accion-un-minuto = Un minuto más, { $saturacion } de saturación
enemigo-ponente-accion-veinte-minutos = Veinte minutos más, { $golpes } golpes de { $dano }
enemigo-ponente-accion-diapositiva-frase-1 = Como podéis ver en esta gráfica…
enemigo-ponente-accion-diapositiva-frase-1-es-419 = Como pueden ver en esta gráfica…
enemigo-ponente-accion-diapositiva-frase-2 = Y aquí, lo que se ve claramente.
enemigo-ponente-accion-un-minuto-frase-1 = Ya acabo, un minuto.
enemigo-ponente-accion-veinte-minutos-frase-1 = Bueno, y ahora la segunda parte.

## La Startup

enemigo-startup-nombre = La Startup
enemigo-startup-desc = Va a revolucionar la accesibilidad con una aplicación que nadie ha probado. Cambia de plan cada dos por tres.
enemigo-startup-aparece = «¡Somos el Uber de la accesibilidad!».
enemigo-startup-muerte = La Startup cierra y monta otra mañana.
enemigo-startup-accion-inversion = Ronda de inversión, { $n } de Fuerza
enemigo-startup-accion-demo = Demo en directo, { $dano } de daño y { $saturacion } de saturación
enemigo-startup-accion-disrupcion = Disrupción, { $golpes } golpes de { $dano }
enemigo-startup-accion-pivotar = Pivotar: cambia de plan
enemigo-startup-accion-demo-frase-1 = Funciona con inteligencia artificial. No sabemos cómo.
enemigo-startup-accion-pivotar-frase-1 = Nuevo enfoque: ahora somos una red social.
enemigo-startup-pivotar-nuevo = Nuevo plan de negocio, el número { $patron }.

## El Networking

enemigo-networking-nombre = El Networking
enemigo-networking-desc = Te presenta a gente que no has pedido conocer, y llegan con ganas de pelea.
enemigo-networking-aparece = «¡Tienes que conocer a alguien!».
enemigo-networking-muerte = El Networking se va a otro corrillo.
enemigo-networking-accion-tarjeta = Tarjeta de visita, { $dano } de daño
enemigo-networking-accion-presento = Presentación de alguien nuevo
enemigo-networking-accion-tarjetas = Reparto de tarjetas, { $golpes } golpes de { $dano }
enemigo-networking-accion-sinergias = Sinergias: cada enemigo gana { $bloqueo } de bloqueo
enemigo-networking-accion-presento-frase-1 = Te presento a alguien que te va a encantar.
enemigo-networking-presentado = Llega alguien con { $vida } de vida y ganas de conocerte.

## El Descriptor

enemigo-descriptor-nombre = El Descriptor
enemigo-descriptor-desc = Describe en voz alta cada carta de tu mano, a todo el mundo. Al acabar tu turno te hace daño por cada una.
enemigo-descriptor-aparece = «Ahora te describo lo que tienes delante».
enemigo-descriptor-muerte = El Descriptor se queda sin palabras. Por una vez.
enemigo-descriptor-accion-sala = Descripción de la sala, { $dano } de daño y { $saturacion } de saturación
enemigo-descriptor-accion-se-describe = Autodescripción, { $bloqueo } de bloqueo
enemigo-descriptor-accion-senala = Señalar, { $golpes } golpes de { $dano }
enemigo-descriptor-accion-se-describe-frase-1 = Soy alto, moreno y llevo una camisa que te encantaría.
enemigo-descriptor-accion-senala-frase-1 = Ahí, ahí. Justo ahí.
enemigo-descriptor-aviso = Aviso: al acabar cada turno te hará { $dano } de daño por cada carta de tu mano.
enemigo-descriptor-describe-mano = { $n ->
    [one] Describe tu única carta en voz alta: { $dano } de daño.
   *[other] Describe tus { $n } cartas en voz alta: { $dano } de daño.
}

## El Aplaudidor

enemigo-aplaudidor-nombre = El Aplaudidor
enemigo-aplaudidor-desc = Te aplaude por todo, hasta por respirar. Sus ovaciones van al compás y cada vez duran más.
enemigo-aplaudidor-aparece = Empieza un aplauso. No sabes por qué.
enemigo-aplaudidor-muerte = El Aplaudidor por fin se sienta.
enemigo-aplaudidor-accion-ovacion = Ovación al compás
enemigo-aplaudidor-accion-en-pie = En pie, { $debil } de Débil y { $bloqueo } de bloqueo
enemigo-aplaudidor-accion-ovacion-frase-1 = ¡Bravo! ¡Has abierto una puerta!
enemigo-aplaudidor-accion-ovacion-frase-2 = ¡Bravo! ¡Has bajado una escalera!
enemigo-aplaudidor-accion-ovacion-frase-3 = ¡Bravo! ¡Sigues respirando!
